#pragma once

/// The DPI at which nothing is scaled.
inline constexpr int kStandardDpi = 96;

/// The primary screen's horizontal logical DPI; kStandardDpi while there is no screen, as when the library loads.
int getScreenLogicalDpi();
