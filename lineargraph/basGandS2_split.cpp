// The split of the secondary-factor entries into columns of their own, run when the data go to
// the analysis of variance.

#include "lineargraph/basGandS2.h"

#include "datainput/frm3Ck.h"
#include "lineargraph/LinearGraphForm.h"
#include "lineargraph/NodeBoxes.h"
#include "lineargraph/basCyk8.h"
#include "platform/Dialogs.h"

#include <QLineEdit>

namespace basGandS2 {

namespace {

constexpr int Runs = 8;

bool isColumn(int column) {
    return column >= 0 && column < NodeBoxes::NodeCount;
}

QString cell(const basCyk8::L8Table &table, int run, int column) {
    return basCyk8::CellText(table[run][column]);
}

void setCell(int run, int column, const QString &text) {
    basCyk8::LevelMatrix[run][column] = text;
}

void setHeading(int column, const QString &text) {
    frm3Ck &array = frm3Ck::instance();
    if (array.Text1.exists(column))
        array.Text1[column]->setText(text);
}

// The level code the entries left in a cell: its last character ("B1" gives "1").
QString levelCode(int run, int column) {
    return cell(basCyk8::LevelMatrix, run, column).right(1);
}

// The column that carries the interaction of two columns given by index, or -1 when there is
// none (the same column twice).
int interactionColumn(int a, int b) {
    if (!isColumn(a) || !isColumn(b))
        return -1;
    return InteractionTable[a + 1][b + 1] - 1;
}

// The idle column of a three-level split and the column of its interaction with the entry's.
// Without an idle column the entry cannot be split: the user is told, the node is cleared and
// the column is left as it stands.
struct IdleColumns {
    int idle = 0;
    int idlePartner = 0;
};

std::optional<IdleColumns> idleColumns(LinearGraphForm &screen, int column) {
    const int idle = FindIdleColumn(screen);
    if (idle == NoIdleColumn) {
        platform::MsgBox(QStringLiteral("遊び列がセットされていません。"));
        NodeBoxes::setText(screen, column, QString());
        return std::nullopt;
    }
    const int partner = interactionColumn(column, idle);
    if (!isColumn(partner))
        return std::nullopt;
    return IdleColumns{idle, partner};
}

// The parent of a nested entry and the column that carries the entry's interaction with it.
// A nested entry whose parent is on no node has no levels to be split by.
struct ParentColumns {
    QString e2;
    QString e4;
    int parent = 0;
    int partner = 0;
};

std::optional<ParentColumns> parentColumns(LinearGraphForm &screen, int column) {
    const QString e = NodeBoxes::text(screen, column);
    const std::optional<int> parent = FindParentFactorColumn(screen, column);
    if (!parent || e.size() < 4)
        return std::nullopt;
    const int partner = interactionColumn(column, *parent);
    if (!isColumn(partner))
        return std::nullopt;
    return ParentColumns{e.mid(1, 1), e.mid(3, 1), *parent, partner};
}

// A nested entry with one factor under each level of the parent, or one level left without.
void splitNestedTwoLevel(LinearGraphForm &screen, int column, bool firstSide, bool secondSide) {
    const std::optional<ParentColumns> nested = parentColumns(screen, column);
    if (!nested)
        return;
    const bool both = firstSide && secondSide;
    if (both) {
        setHeading(column, nested->e2);
        setHeading(nested->partner, nested->e4);
    } else {
        setHeading(column, firstSide ? nested->e2 : nested->e4);
    }
    for (int r = 0; r < Runs; ++r) {
        const QString t = levelCode(r, column);
        const QString parentLevel = cell(basCyk8::LevelMatrix, r, nested->parent);
        if (parentLevel == u"1") {
            setCell(r, column, firstSide ? t : QString());
            if (both)
                setCell(r, nested->partner, QString());
        } else if (parentLevel == u"2") {
            if (both) {
                setCell(r, nested->partner, t);
                setCell(r, column, QString());
            } else {
                setCell(r, column, secondSide ? t : QString());
            }
        }
    }
}

bool isLevelCode(const QString &t) {
    return t == u"1" || t == u"2" || t == u"3";
}

} // namespace

void ApplyAllSecondaryEntriesToArray(LinearGraphForm &screen) {
    // The flag belongs to this graph: an entry that nests factors sets it again.
    CompositeFactorFlag = false;
    for (int c = 0; c < NodeBoxes::NodeCount; ++c)
        SplitSecondaryEntry(screen, c);
}

void SplitSecondaryEntry(LinearGraphForm &screen, int column) {
    if (!isColumn(column))
        return;
    const QString e = NodeBoxes::text(screen, column);
    const bool threeLevel = e.startsWith(u'3');
    if (e.size() >= 4 || threeLevel) {
        basCyk8::CaptureLevelMatrix();
        LoadInteractionTable();
        if (threeLevel) {
            SplitThreeLevelEntry(screen, column);
        } else if (e.size() == 5) {
            // The plan nests factors, whatever the entry's level counts say.
            CompositeFactorFlag = true;
            const QChar first = e[2];
            const QChar second = e[4];
            if (first == u'2' && second == u'2')
                SplitNestedEntry22(screen, column);
            else if (first == u'2' && second == u'3')
                SplitNestedEntry23(screen, column);
            else if (first == u'3' && second == u'2')
                SplitNestedEntry32(screen, column);
            else if (first == u'2' && second == u'0')
                SplitNestedEntry20(screen, column);
            else if (first == u'0' && second == u'2')
                SplitNestedEntry02(screen, column);
        }
    }
    basCyk8::ShowLevelMatrix();
}

void SplitThreeLevelEntry(LinearGraphForm &screen, int column) {
    const QString symbol = NodeBoxes::text(screen, column).right(1);
    const std::optional<IdleColumns> idle = idleColumns(screen, column);
    if (!idle)
        return;
    setHeading(column, symbol + QStringLiteral("12"));
    setHeading(idle->idlePartner, symbol + QStringLiteral("13"));
    // Level 3 stands only where the idle column is at level 2, so the idle column's level 1
    // runs contrast levels 1 and 2 and its level 2 runs levels 1 and 3.
    for (int r = 0; r < Runs; ++r) {
        const QString t = levelCode(r, column);
        const QString idleLevel = cell(basCyk8::LevelMatrix, r, idle->idle);
        if (idleLevel == u"1") {
            setCell(r, idle->idlePartner, QString());
        } else if (idleLevel == u"2") {
            setCell(r, idle->idlePartner, t);
            setCell(r, column, QString());
        }
    }
}

void SplitNestedEntry22(LinearGraphForm &screen, int column) {
    splitNestedTwoLevel(screen, column, true, true);
}

void SplitNestedEntry20(LinearGraphForm &screen, int column) {
    splitNestedTwoLevel(screen, column, true, false);
}

void SplitNestedEntry02(LinearGraphForm &screen, int column) {
    splitNestedTwoLevel(screen, column, false, true);
}

void SplitNestedEntry23(LinearGraphForm &screen, int column) {
    const std::optional<IdleColumns> idle = idleColumns(screen, column);
    if (!idle)
        return;
    const std::optional<ParentColumns> nested = parentColumns(screen, column);
    if (!nested)
        return;
    setHeading(column, nested->e2);
    setHeading(nested->partner, nested->e4 + QStringLiteral("12"));
    setHeading(idle->idlePartner, nested->e4 + QStringLiteral("13"));
    // The parent's level 1 and the idle column's levels are those of the standard array, as
    // when the entry was applied.
    const basCyk8::L8Table &standard = basCyk8::LevelMatrixBackup;
    for (int r = 0; r < Runs; ++r) {
        const QString t = levelCode(r, column);
        if (cell(standard, r, nested->parent) == u"1") {
            setCell(r, column, t);
        } else if (cell(basCyk8::LevelMatrix, r, nested->parent) == u"2") {
            const QString idleLevel = cell(standard, r, idle->idle);
            if (idleLevel == u"1") {
                setCell(r, nested->partner, t);
                setCell(r, column, QString());
            } else if (idleLevel == u"2") {
                setCell(r, idle->idlePartner, t);
                setCell(r, column, QString());
            }
        }
    }
}

void SplitNestedEntry32(LinearGraphForm &screen, int column) {
    const std::optional<IdleColumns> idle = idleColumns(screen, column);
    if (!idle)
        return;
    const std::optional<ParentColumns> nested = parentColumns(screen, column);
    if (!nested)
        return;
    setHeading(column, nested->e2 + QStringLiteral("12"));
    setHeading(nested->partner, nested->e2 + QStringLiteral("13"));
    setHeading(idle->idlePartner, nested->e4);
    for (int r = 0; r < Runs; ++r) {
        const QString t = levelCode(r, column);
        const QString parentLevel = cell(basCyk8::LevelMatrix, r, nested->parent);
        if (parentLevel == u"1") {
            if (!isLevelCode(t))
                continue;
            const QString idleLevel = cell(basCyk8::LevelMatrix, r, idle->idle);
            if (idleLevel == u"1") {
                setCell(r, column, t);
            } else if (idleLevel == u"2") {
                setCell(r, nested->partner, t);
                setCell(r, column, QString());
            }
        } else if (parentLevel == u"2") {
            setCell(r, idle->idlePartner, t);
            setCell(r, column, QString());
        }
    }
}

void MarkOneEntriesOnArray(LinearGraphForm &screen) {
    for (int c = 0; c < NodeBoxes::NodeCount; ++c)
        if (NodeBoxes::text(screen, c) == u"1")
            setHeading(c, QStringLiteral("ア1"));
}

} // namespace basGandS2
