#pragma once

// Makes every layer's components and assets known to content.
void RegisterGameTypes();
