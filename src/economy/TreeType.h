#pragma once
// The fruit trees of the shop, numbered as a level file's tree kinds.

enum class TreeType { Apple = 0, Orange = 1, Pear = 2, Cherry = 3 };
