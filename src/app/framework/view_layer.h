#pragma once
// The screen layers and the mutual-exclusion groups of the screen registry.

enum class ViewLayer : int { VL_BOTTOM = 0, VL_NORMAL = 1 };

enum class MutexType : int { NONE_MUTEX = 0, MUTEX_ONE = 1 };
