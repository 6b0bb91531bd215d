// Added to sspcore by the test layers_breach_core: the record files may not use the page layout.
#include "print/SSPPage.h"
