#pragma once

// Opening a file again when a worker finds it moved, removed, replaced, or opened read-only and writable now.

/// Gives the workers the reopening. Each opener calls it.
void armReopening();
