// Prints what the library took from the desktop while it loaded, before main() and without an application object:
// whether it was scaled, the DPI factor, then the two scroll-bar style sheets, each on a line of its own.
//
//     sheets_at_load
#include "common/DpiScale.h"
#include "constants/StyleSheets.h"

#include <cstdio>

int main()
{
    // Read first: this one only looks at the factor that the load has left.
    const bool isScaled = DpiScale::isScaled();
    std::printf("%d\n%g\n%s\n%s\n", int(isScaled), DpiScale::factor(), qUtf8Printable(VERTICAL_SCROLLBAR_QSS),
                qUtf8Printable(VERTICAL_SCROLLBAR_TRANSPARENT_HANDLE_QSS));
}
