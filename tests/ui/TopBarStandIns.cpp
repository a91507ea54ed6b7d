// Registers the stand-ins for the lobby's top bar classes in this executable.
#include "support/TopBarStandIns.h"
