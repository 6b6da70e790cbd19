#include "EvaluationTestSupport.h"

#include "anova/frm6BS.h"
#include "evaluation/mdlKTHKoGoChoSe.h"
#include "leveltables/mdl6to7toBack.h"
#include "platform/Controls.h"
#include "platform/ScriptedDialogs.h"

#include <QMap>

// Completing a selection. A cell mean holds every effect its label names: R1A1B2 = μ + r1 + a1
// + b2 + (ra)11 + (rb)12 + (ab)12 + (rab)112. The completed headers must leave each effect of a
// picked cell in the estimate exactly once when that effect is significant and not at all when
// it is not, with μ once. The net coefficient of every effect is summed here from the headers
// alone: a header's coefficient times the effects of its label; "Heikin" is μ, "RHeikin" the
// outer-level mean μ + r.
namespace {

using Kind = DataSpec::Kind;

class EvaluationCompletion : public EvaluationFixture {
protected:
    // The analysis table's rows: symbol and whether it carries a mark.
    void anovaRows(const std::vector<std::pair<const char *, bool>> &rows) {
        platform::Grid &table = *frm6BS::instance().flxGrid;
        for (int r = 1; r < table.Rows(); ++r)
            for (int c : {1, 6})
                table.setTextMatrix(r, c, QString());
        int r = 2;
        for (const auto &[symbol, marked] : rows) {
            table.setTextMatrix(r, 1, QString::fromUtf8(symbol));
            table.setTextMatrix(r, 6, marked ? QStringLiteral("*") : QString());
            ++r;
        }
    }
    // Level rows with a value each (the back data takes the same labels, for the factors that
    // are not significant).
    void levelRows(frm7KandS &screen, const QStringList &labels) {
        platform::Grid &back = mdl6to7toBack::BackDataTable();
        for (int i = 0; i < labels.size(); ++i) {
            const QString value = QString::number(10 + i) + QStringLiteral(".5");
            screen.flxGrid->setTextMatrix(i + 1, 0, labels[i]);
            screen.flxGrid->setTextMatrix(i + 1, 1, value);
            back.setTextMatrix(i + 1, 0, labels[i]);
            back.setTextMatrix(i + 1, 1, value);
        }
    }
    void start(frm7KandS &screen) {
        dialogs.answer(platform::MsgResult::OK);
        platform::pressButton(screen.Command5);
        ASSERT_EQ(screen.Command5->text(), QStringLiteral("Total"));
    }
    void pick(frm7KandS &screen, const char *label) {
        const std::size_t before = dialogs.boxes().size();
        clickCell(*screen.flxGrid, levelRow(screen, QString::fromUtf8(label)), 1);
        ASSERT_EQ(dialogs.boxes().size(), before) << dialogs.boxTexts().join('\n').toStdString();
    }

    // The effects of a label: the non-empty combinations of its components (R1, A1, B2), μ.
    static QStringList effects(const QString &label) {
        QStringList parts;
        for (int i = 0; i + 1 < label.size(); i += 2)
            parts << label.mid(i, 2);
        QStringList all{QStringLiteral("μ")};
        for (int mask = 1; mask < (1 << parts.size()); ++mask) {
            QString effect;
            for (int i = 0; i < parts.size(); ++i)
                if (mask & (1 << i))
                    effect += parts[i];
            all << effect;
        }
        return all;
    }
    // The net coefficient of every effect in the completed headers.
    static QMap<QString, int> netCoefficients(const platform::Grid &terms, int first) {
        QMap<QString, int> net;
        for (int c = first; c < terms.Cols(); ++c) {
            const QString header = terms.TextMatrix(0, c);
            if (header.isEmpty())
                continue;
            int coefficient = 1;
            QString label = header;
            if (const int star = header.indexOf(QLatin1Char('*')); star >= 0) {
                coefficient = header.left(star).toInt();
                label = header.mid(star + 1);
            } else if (header.startsWith(QLatin1Char('-'))) {
                coefficient = -1;
                label = header.mid(1);
            }
            QStringList hit;
            if (label == QStringLiteral("Heikin"))
                hit << QStringLiteral("μ");
            else if (label == QStringLiteral("RHeikin"))
                hit << QStringLiteral("μ") << QStringLiteral("R1");
            else
                hit = effects(label);
            for (const QString &effect : hit)
                net[effect] += coefficient;
        }
        for (auto it = net.begin(); it != net.end();)
            it = it.value() == 0 ? net.erase(it) : std::next(it);
        return net;
    }
    static QStringList headers(const platform::Grid &terms, int first) {
        QStringList texts;
        for (int c = first; c < terms.Cols() && !terms.TextMatrix(0, c).isEmpty(); ++c)
            texts << terms.TextMatrix(0, c);
        return texts;
    }
};

QStringList texts(std::initializer_list<const char *> items) {
    QStringList list;
    for (const char *item : items)
        list << QString::fromUtf8(item);
    return list;
}

QMap<QString, int> ones(std::initializer_list<const char *> effects) {
    QMap<QString, int> net;
    for (const char *effect : effects)
        net[QString::fromUtf8(effect)] = 1;
    return net;
}

} // namespace

TEST_F(EvaluationCompletion, EveryEffectOfThePickedCellsEndsWithNetCoefficientOneOrZero) {
    // Two outer levels, measured values; R × A × B and R × A × C cells, with and without their
    // sub-effects marked.
    struct Case {
        const char *name;
        std::vector<const char *> picks;
        std::vector<const char *> unmarked; // symbols without a significance mark
        QStringList expectedHeaders;
        QMap<QString, int> expectedNet;
    };
    const std::vector<const char *> symbols = {"R", "A", "B", "C", "RA", "RB", "RC", "AB", "AC"};
    const std::vector<Case> cases = {
        // The outer cell R1A1 stands in both picked cells: it is taken out once, and A1, counted
        // from the cells and from that subtraction, is in once already.
        {"all significant",
         {"R1A1B2", "R1A1C1"},
         {},
         texts({"R1A1B2", "R1A1C1", "-1*R1A1"}),
         ones({"μ", "R1", "A1", "B2", "C1", "R1A1", "R1B2", "R1C1", "A1B2", "A1C1", "R1A1B2",
               "R1A1C1"})},
        {"R x A not significant",
         {"R1A1B2", "R1A1C1"},
         {"RA"},
         texts({"R1A1B2", "R1A1C1", "-2*R1A1", "1*A1", "1*RHeikin", "-1*Heikin"}),
         ones({"μ", "R1", "A1", "B2", "C1", "R1B2", "R1C1", "A1B2", "A1C1", "R1A1B2",
               "R1A1C1"})},
        {"A x B not significant",
         {"R1A1B2"},
         {"AB"},
         texts({"R1A1B2", "-A1B2", "1*B2", "1*A1", "-1*Heikin"}),
         ones({"μ", "R1", "A1", "B2", "R1A1", "R1B2", "R1A1B2"})},
        {"B not significant",
         {"R1A1B2"},
         {"B"},
         texts({"R1A1B2", "-1*B2", "1*Heikin"}),
         ones({"μ", "R1", "A1", "R1A1", "R1B2", "A1B2", "R1A1B2"})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frm7KandS &screen = openEvaluation({Kind::Measured, 0, 2, 1, false});
        std::vector<std::pair<const char *, bool>> rows;
        for (const char *symbol : symbols) {
            bool marked = true;
            for (const char *u : c.unmarked)
                marked = marked && QString::fromUtf8(u) != QString::fromUtf8(symbol);
            rows.emplace_back(symbol, marked);
        }
        anovaRows(rows);
        levelRows(screen, texts({"R1A1B2", "R2A1B2", "R1A1C1", "R2A1C1", "R1A1", "R2A1", "R1B2",
                                 "R2B2", "A1B2", "A1", "B2"}));
        start(screen);
        for (const char *label : c.picks)
            pick(screen, label);
        platform::pressButton(screen.Command3);
        EXPECT_EQ(headers(*screen.flxGridS, 2), c.expectedHeaders);
        EXPECT_EQ(netCoefficients(*screen.flxGridS, 2), c.expectedNet);
    }
}
