#include "shell/frm4RYN.h"

void frm4RYN::build() {}
