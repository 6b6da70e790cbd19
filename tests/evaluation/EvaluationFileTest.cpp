#include "EvaluationTestSupport.h"

#include "platform/ItemLineText.h"

#include <QFile>

namespace {

class EvaluationFile : public EvaluationFixture {
protected:
    static DataSpec measured() { return DataSpec{}; }
    static DataSpec threeClasses() {
        DataSpec s;
        s.kind = DataSpec::Kind::ClassifiedCounts;
        s.classes = 3;
        s.repetitions = 1;
        return s;
    }

    // Picks as the user leaves them: terms in both term grids, stars and degrees of freedom.
    static void writePicks(frm7KandS &screen) {
        platform::Grid &terms = *screen.flxGridS;
        terms.setTextMatrix(0, 1, QStringLiteral("A1"));
        terms.setTextMatrix(1, 1, QStringLiteral("12.50"));
        terms.setTextMatrix(0, 2, QStringLiteral("-1*Heikin"));
        terms.setTextMatrix(1, 2, QStringLiteral("10,25")); // a comma inside a cell
        screen.flxGridR->setTextMatrix(0, 1, QStringLiteral("A2"));
        screen.flxGridR->setTextMatrix(1, 1, QStringLiteral("say \"11\""));
        screen.flxGridKomeH->setTextMatrix(1, 0, QStringLiteral("1"));
        screen.flxGridKomeH->setTextMatrix(1, 1, QStringLiteral("*"));
        screen.flxGridKomeH->setTextMatrix(2, 2, QStringLiteral("*"));
        screen.flxGridKomeH->setTextMatrix(399, 4, QStringLiteral("last"));
    }

    struct Picture {
        QStringList terms, old, marks, estimates, levels;
        bool operator==(const Picture &) const = default;
    };
    static Picture picture(frm7KandS &screen) {
        return {allCells(*screen.flxGridS), allCells(*screen.flxGridR),
                allCells(*screen.flxGridKomeH), allCells(*screen.flxGridKs),
                allCells(*screen.flxGrid)};
    }
};

} // namespace

// Saved and read back into a fresh screen of the same shape, both term grids and the level-mark
// grid come back cell for cell; the level means and estimates are not the file's.
TEST_F(EvaluationFile, PicksComeBackCellForCellIntoAScreenOfTheSameShape) {
    frm7KandS *screen = &openEvaluation(measured());
    writePicks(*screen);
    const Picture saved = picture(*screen);
    const QString file = path(QStringLiteral("評価.txt"));
    dialogs.answerFile(file);
    screen->mnuFileItem[3]->trigger();
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_TRUE(takeBoxes().isEmpty());

    unloadEvaluation();
    screen = &frm7KandS::instance();
    screen->flxGrid->setTextMatrix(1, 0, QStringLiteral("B1"));
    screen->flxGridKs->setTextMatrix(1, 0, QStringLiteral("9.99"));
    const QStringList levelsBefore = allCells(*screen->flxGrid);
    dialogs.answerFile(file);
    pressKey(*screen, "OPEN");
    EXPECT_TRUE(takeBoxes().isEmpty());

    const Picture read = picture(*screen);
    EXPECT_EQ(read.terms, saved.terms);
    EXPECT_EQ(read.old, saved.old);
    EXPECT_EQ(read.marks, saved.marks);
    EXPECT_EQ(read.levels, levelsBefore);
    EXPECT_EQ(screen->flxGridKs->TextMatrix(1, 0), QStringLiteral("9.99"));

    // Saving now writes back to the file read, without asking.
    const int fileDialogs = static_cast<int>(dialogs.files().size());
    screen->flxGridS->setTextMatrix(0, 3, QStringLiteral("B2"));
    pressKey(*screen, "SAVE");
    EXPECT_EQ(static_cast<int>(dialogs.files().size()), fileDialogs);
    platform::ItemReader reader = platform::ItemReader::fromFile(file);
    EXPECT_EQ(reader.readInt32(), screen->flxGridS->Rows());
    EXPECT_EQ(reader.readInt32(), 50);
    QStringList firstRow;
    for (int c = 0; c < 4; ++c)
        firstRow << reader.readText();
    EXPECT_EQ(firstRow, QStringList({QStringLiteral("新旧の別"), QStringLiteral("A1"),
                                     QStringLiteral("-1*Heikin"), QStringLiteral("B2")}));
}

TEST_F(EvaluationFile, EmptyCellsTravelAsTwoQuotesAndTheShapesHeadEachGrid) {
    frm7KandS &screen = openEvaluation(measured());
    const QString file = path(QStringLiteral("shape.txt"));
    dialogs.answerFile(file);
    screen.mnuFileItem[2]->trigger(); // no name yet: asks for one
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = written.readAll().split('\n');
    const int rows = screen.flxGridS->Rows();
    EXPECT_EQ(lines[0], QByteArray::number(rows) + "\r");
    EXPECT_EQ(lines[1], QByteArray("50\r"));
    EXPECT_EQ(lines[3], QByteArray("\"\"\r")) << "cell (0, 1) is empty";
    const int items = 2 + rows * 50 + 2 + screen.flxGridR->Rows() * 50 + 2 + 400 * 5;
    EXPECT_EQ(lines.size(), items + 1) << "one item a line, and nothing after the last";
}

// A file of another layout would put its cells in other places: it is refused whole, and the
// screen, its grids and the name that saving uses stay as they were.
TEST_F(EvaluationFile, FileOfAnotherShapeIsRefusedAndChangesNothing) {
    frm7KandS *screen = &openEvaluation(measured());
    writePicks(*screen);
    const QString measuredFile = path(QStringLiteral("measured.txt"));
    dialogs.answerFile(measuredFile);
    screen->mnuFileItem[3]->trigger();

    screen = &openEvaluation(threeClasses());
    screen->flxGridS->setTextMatrix(0, 2, QStringLiteral("A1"));
    const Picture before = picture(*screen);
    dialogs.answerFile(measuredFile);
    dialogs.answer(platform::MsgResult::OK);
    screen->mnuFileItem[1]->trigger();
    const QStringList boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("形の違う"))) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("画面 4行×50列、ファイル 2行×50列")))
        << boxes[0].toStdString();
    EXPECT_EQ(picture(*screen), before);

    // The refused name is not taken: saving asks for a name again.
    dialogs.cancelFile();
    screen->mnuFileItem[2]->trigger();
    ASSERT_FALSE(dialogs.files().empty());
    EXPECT_EQ(dialogs.files().back().kind, platform::ScriptedDialogs::FileKind::Save);
}

TEST_F(EvaluationFile, ShortOrMissingFileIsReportedAndChangesNothing) {
    frm7KandS &screen = openEvaluation(measured());
    writePicks(screen);
    const QString file = path(QStringLiteral("picks.txt"));
    dialogs.answerFile(file);
    screen.mnuFileItem[3]->trigger();

    QFile full(file);
    ASSERT_TRUE(full.open(QIODevice::ReadOnly));
    const QByteArray bytes = full.readAll();
    full.close();
    const QString shortFile = path(QStringLiteral("short.txt"));
    QFile cut(shortFile);
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(bytes.left(bytes.size() - 200)); // the level-mark grid ends early
    cut.close();

    screen.flxGridS->setTextMatrix(0, 1, QStringLiteral("C2"));
    screen.flxGridKomeH->setTextMatrix(1, 1, QString());
    const Picture before = picture(screen);
    for (const QString &bad : {shortFile, path(QStringLiteral("missing.txt"))}) {
        dialogs.answerFile(bad);
        dialogs.answer(platform::MsgResult::OK);
        pressKey(screen, "OPEN");
        EXPECT_EQ(takeBoxes().size(), 1) << bad.toStdString();
        EXPECT_EQ(picture(screen), before) << bad.toStdString();
    }
    // Saving still goes to the file last read or saved.
    pressKey(screen, "SAVE");
    platform::ItemReader reader = platform::ItemReader::fromFile(file);
    reader.readInt32();
    reader.readInt32();
    reader.readText();
    EXPECT_EQ(reader.readText(), QStringLiteral("C2"));
}

TEST_F(EvaluationFile, FailedSaveIsReportedAndKeepsTheFileNameItHad) {
    frm7KandS &screen = openEvaluation(measured());
    dialogs.answerFile(path(QStringLiteral("no-such-folder/picks.txt")));
    dialogs.answer(platform::MsgResult::OK);
    screen.mnuFileItem[3]->trigger();
    EXPECT_EQ(takeBoxes().size(), 1);
    // With no name taken, 上書き保存 asks again.
    dialogs.cancelFile();
    screen.mnuFileItem[2]->trigger();
    EXPECT_EQ(dialogs.files().back().kind, platform::ScriptedDialogs::FileKind::Save);
}
