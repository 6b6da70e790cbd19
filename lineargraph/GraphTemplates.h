#pragma once

#include <QString>

#include <optional>
#include <vector>

class LinearGraphForm;

// The ready-made assignments of the templates menu of the linear-graph screens. A template
// writes fixed entries into fixed node boxes, in order; each write runs the box's ordinary
// change handling (the entry checks while the assistant is on, the array screen, the factor
// table, the four-level and three-level handling), exactly as typing the same entry would.
namespace GraphTemplates {

struct Entry {
    int box;
    QString text;
};

struct Notice {
    QString title;
    QString text;
};

// Graph 1's templates start from an empty graph and may explain what they did; graph 2's write
// over the graph as it stands and say nothing. Either way the result becomes one step of the
// node undo history, so the back-step button takes the whole template back.
void Apply(LinearGraphForm &screen, bool startEmpty, const std::vector<Entry> &entries,
           const std::optional<Notice> &notice = std::nullopt);

} // namespace GraphTemplates
