#include "leveltables/bas7IDB.h"

namespace bas7IDB {

int LimitColumnStart = 0;

} // namespace bas7IDB
