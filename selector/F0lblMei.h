#pragma once

// The step caption of the top page, which tells the user where on the tool's road they are.
namespace F0lblMei {

// Step 1 "繰り返し数と直交表を算出していきます", 2 "繰り返し数を算出します", 3
// "直交表を算出します"; any other step leaves the caption as it is. Loads the top page if it is not
// loaded yet.
void SetTopCaption(int step);

} // namespace F0lblMei
