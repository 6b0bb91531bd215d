// Added to ssplayout by the test layers_breach_layout: the page layout may not use the Qt
// canvas of the same folder.
#include "print/QtCanvas.h"
