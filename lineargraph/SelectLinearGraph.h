#pragma once

// The choice of the selection screen decides which linear-graph screen is the one in use.
namespace basL8Only {

// basL8Only::LinearGraphForm := graph 1 when the selection screen's first option is chosen,
// graph 2 when its second is; with neither chosen it keeps the screen it held.
void SelectLinearGraphForm();

} // namespace basL8Only
