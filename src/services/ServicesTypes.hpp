/*
 * Declares the one call that registers the service types and the layers below.
 */
#pragma once

void RegisterServicesTypes();
