#include "anova/frm6BS.h"

#include "anova/mdlflxPrtok.h"
#include "platform/Grid.h"
#include "platform/Printers.h"

platform::PrintResult frm6BS::Smartprint() {
    // Columns 10 and 11 are the screen's own bookkeeping and stay off the paper.
    return mdlflxPrtok::PrintAnovaGrid(*flxGrid, 10, *this, platform::currentPrinterTarget());
}
