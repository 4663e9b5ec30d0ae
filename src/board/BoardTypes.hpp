#pragma once

// The whole battle layer.
void RegisterBoardTypes();
