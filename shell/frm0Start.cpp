#include "shell/frm0Start.h"

void frm0Start::build() {}
