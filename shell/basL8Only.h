#pragma once

class LinearGraphForm;

// The linear-graph input screen in use.
namespace basL8Only {

// Graph 1 or graph 2 once the user has chosen one; null before.
extern ::LinearGraphForm *LinearGraphForm;

} // namespace basL8Only
