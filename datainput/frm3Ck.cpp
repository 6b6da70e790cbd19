#include "datainput/frm3Ck.h"

void frm3Ck::build() {}
