/*
 * Choices of size and screen edge for placing an ad.
 */
#pragma once

enum class AdSize { Banner, MediumRectangle };
enum class AdPosition { Top, Bottom };
