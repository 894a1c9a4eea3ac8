#pragma once

#include <QPixmap>

// The 450 × 60 banner above the welcome view, also shown by the About box and
// the progress window.
[[nodiscard]] QPixmap Logo();
