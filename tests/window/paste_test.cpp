// A whole coordinate pasted into any input field fills Degrés, Minutes and
// Secondes; any other paste goes into the field as a plain line edit takes
// it. Every way a person pastes is driven through the real window: Ctrl+V,
// Shift+Insert, the context menu's Paste, the middle button's primary
// selection (where the platform has one: the run on a real X server) and a
// text dropped on the field. Expected values are literals, and what a plain
// paste leaves is what a bare QLineEdit, pasted into the same way, holds.

#include "form1_fixture.h"

#include "runtime/beep.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

namespace {

const QColor red(255, 0, 0);

enum class Route { CtrlV, ShiftInsert, ContextMenu, PrimarySelection, Drop };

bool platformHasSelection()
{
    return QApplication::clipboard()->supportsSelection();
}

// The visible context menu an edit popped up, once it is there.
QMenu *openContextMenu(QLineEdit *edit)
{
    const QPoint at = edit->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
    QCoreApplication::sendEvent(edit, &event);
    QMenu *menu = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *candidate = qobject_cast<QMenu *>(widget); candidate && candidate->isVisible())
                menu = candidate;
        }
        return menu != nullptr;
    }, 5000);
    return shown ? menu : nullptr;
}

// Pastes `text` into `edit` the way a person does along `route`, the
// field's own text selected first where a selection takes part.
void paste(QLineEdit *edit, Route route, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    switch (route) {
    case Route::CtrlV:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        break;
    case Route::ShiftInsert:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Route::ContextMenu: {
        QApplication::clipboard()->setText(text);
        // The pointer rests where the person right-clicks, the menu opens
        // there, and the pointer moves onto Paste before clicking it. A menu
        // that has seen no pointer motion since it opened (Qt 6.8) takes the
        // release for the end of the click that opened it and closes
        // without triggering anything.
        const QPoint at = edit->rect().center();
        QTest::mouseMove(edit, at);
        // Qt offers the custom menu through its signal, a bare edit through its event.
        QMenu *menu = edit->contextMenuPolicy() == Qt::CustomContextMenu ? openContextMenu(edit) : nullptr;
        if (!menu) {
            menu = edit->createStandardContextMenu();
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(edit->mapToGlobal(at));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
        }
        QAction *pasteAction = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text().startsWith(QStringLiteral("&Paste")))
                pasteAction = action;
        }
        QVERIFY(pasteAction);
        const QPoint onPaste = menu->actionGeometry(pasteAction).center();
        QTest::mouseMove(menu, onPaste);
        QTest::mouseClick(menu, Qt::LeftButton, {}, onPaste);
        break;
    }
    case Route::PrimarySelection:
        QApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::mouseClick(edit, Qt::MiddleButton, {}, QPoint(edit->width() - 2, edit->height() / 2));
        break;
    case Route::Drop: {
        // Dropped past the end of the text: both edits insert it at the end.
        const QPoint at(edit->width() - 2, edit->height() / 2);
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(edit, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(edit, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(edit, &drop);
        break;
    }
    }
    QCoreApplication::processEvents();
}

// What a bare QLineEdit holding `start` holds after the same paste.
QString bareEditAfter(const QString &start, Route route, const QString &text)
{
    QLineEdit bare(start);
    bare.show();
    if (!QTest::qWaitForWindowExposed(&bare))
        return QStringLiteral("(bare edit never shown)");
    paste(&bare, route, text);
    return bare.text();
}

// The three fields hold the start texts, typed.
void fillStart(const Form1Fixture &fixture)
{
    fixture.typeAll(QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("36"));
}

QStringList fields(const Form1Fixture &fixture)
{
    return {fixture.field(0)->text(), fixture.field(1)->text(), fixture.field(2)->text()};
}

} // namespace

Q_DECLARE_METATYPE(Route)

class PasteTest : public QObject
{
    Q_OBJECT

private slots:
    void everyRoute_data();
    void everyRoute();
    void examples_data();
    void examples();
    void refusedPartAsIfTyped_data();
    void refusedPartAsIfTyped();
    void ctrlZBringsBackTheField_data();
    void ctrlZBringsBackTheField();
};

void PasteTest::everyRoute_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<int>("field");
    const std::pair<const char *, Route> routes[] = {
        {"Ctrl+V", Route::CtrlV}, {"Shift+Insert", Route::ShiftInsert}, {"context menu", Route::ContextMenu},
        {"primary selection", Route::PrimarySelection}, {"drop", Route::Drop}};
    for (const auto &[name, route] : routes) {
        // Each route into a different field, so that all three are pasted into.
        const int field = static_cast<int>(route) % 3;
        QTest::newRow(name) << route << field;
    }
}

// One whole angle and one plain number along each route.
void PasteTest::everyRoute()
{
    QFETCH(Route, route);
    QFETCH(int, field);
    if (route == Route::PrimarySelection && !platformHasSelection())
        QSKIP("this platform has no primary selection; the run on a real X server has one");

    {
        Form1Fixture fixture;
        fillStart(fixture);
        QLineEdit *edit = fixture.field(field);
        paste(edit, route, QStringLiteral("2° 21′ 3″ W"));

        QCOMPARE(fields(fixture), QStringList({"-2", "-21", "-3"}));
        QCOMPARE(fixture.result()->text(), QStringLiteral("-2.35083333333333"));
        // The window's focus, which it keeps while a menu or another window is active.
        QCOMPARE(fixture.window()->focusWidget(), edit);
        QCOMPARE(edit->cursorPosition(), edit->text().size());
        QVERIFY(!edit->hasSelectedText());
        // The other fields show their new text from its start.
        for (int other = 0; other <= 2; ++other) {
            if (other != field)
                QCOMPARE(fixture.field(other)->cursorPosition(), 0);
        }
        QVERIFY(fixture.errors().empty());
    }
    {
        Form1Fixture fixture;
        fillStart(fixture);
        QLineEdit *edit = fixture.field(field);
        const QString start = edit->text();
        paste(edit, route, QStringLiteral("12.5"));

        const QString expected = bareEditAfter(start, route, QStringLiteral("12.5"));
        QCOMPARE(edit->text(), expected);
        QVERIFY(expected.contains(QStringLiteral("12.5")));
        QStringList others{"10", "30", "36"};
        others[field] = expected;
        QCOMPARE(fields(fixture), others);
        QVERIFY(fixture.errors().empty());
    }
}

void PasteTest::examples_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("result");

    QTest::newRow("48°51'24\"N") << "48°51'24\"N" << QStringList{"48", "51", "24"} << "48.8566666666667";
    QTest::newRow("2° 21′ 3″ W") << "2° 21′ 3″ W" << QStringList{"-2", "-21", "-3"} << "-2.35083333333333";
    QTest::newRow("N 45° 12.608'") << "N 45° 12.608'" << QStringList{"45", "12.608", ""} << "45.2101333333333";
    QTest::newRow("-33°52'4,6\"") << "-33°52'4,6\"" << QStringList{"-33", "-52", "-4,6"} << "-33.8679444444444";
    QTest::newRow("45:12:36") << "45:12:36" << QStringList{"45", "12", "36"} << "45.21";
    QTest::newRow("a pair gives its first angle")
        << "48°51'24.0\"N 2°21'03.0\"E" << QStringList{"48", "51", "24.0"} << "48.8566666666667";
    QTest::newRow("45d12m36s") << "45d12m36s" << QStringList{"45", "12", "36"} << "45.21";
    // No whole angle: pasted over the selected degrees as they are.
    QTest::newRow("45.21") << "45.21" << QStringList{"45.21", "30", "36"} << "45.72";
    QTest::newRow("12abc") << "12abc" << QStringList{"12abc", "30", "36"} << "12.51";
    QTest::newRow("45° alone") << "45°" << QStringList{"45°", "30", "36"} << "45.51";
}

// The examples pasted over a full window, into the degrees: every field
// is replaced, an absent part empties its field.
void PasteTest::examples()
{
    QFETCH(QString, pasted);
    QFETCH(QStringList, fields);
    QFETCH(QString, result);

    Form1Fixture fixture;
    fillStart(fixture);
    paste(fixture.field(0), Route::CtrlV, pasted);
    QCOMPARE(::fields(fixture), fields);
    QCOMPARE(fixture.result()->text(), result);
}

void PasteTest::refusedPartAsIfTyped_data()
{
    QTest::addColumn<QString>("seconds");   // in the field before the paste
    QTest::addColumn<QString>("result");
    // Degrees 45 recalculate, minutes 75 are refused, seconds unchanged: no more.
    QTest::newRow("seconds empty") << "" << "45";
    // Emptying the seconds recalculates, the refused minutes summed like any value.
    QTest::newRow("seconds emptied") << "36" << "46.25";
}

void PasteTest::refusedPartAsIfTyped()
{
    QFETCH(QString, seconds);
    QFETCH(QString, result);

    Form1Fixture fixture;
    if (!seconds.isEmpty())
        fixture.type(2, seconds);
    const unsigned long beepsBefore = runtime::beepCount();
    paste(fixture.field(1), Route::CtrlV, QStringLiteral("45°75'"));

    QCOMPARE(fields(fixture), QStringList({"45", "75", ""}));
    QCOMPARE(runtime::beepCount(), beepsBefore + 1);
    QCOMPARE(fixture.field(1)->palette().color(QPalette::Text), red);
    QVERIFY(fixture.field(0)->palette().color(QPalette::Text) != red);
    QCOMPARE(fixture.result()->text(), result);
    QVERIFY(fixture.errors().empty());
}

void PasteTest::ctrlZBringsBackTheField_data()
{
    QTest::addColumn<QStringList>("start");   // typed into the fields
    QTest::addColumn<int>("emptied");         // then emptied by the person, or -1
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("into");
    QTest::addColumn<QList<int>>("undoneIn");   // Ctrl+Z once in each, in turn
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("result");

    const QStringList typed{"10", "30", "36"};
    const QString west = QStringLiteral("2° 21′ 3″ W");
    QTest::newRow("degrees") << typed << -1 << west << 0 << QList<int>{0} << QStringList{"10", "-21", "-3"}
                             << "9.64916666666667";
    QTest::newRow("minutes, pasted into the degrees")
        << typed << -1 << west << 0 << QList<int>{1} << QStringList{"-2", "30", "-3"} << "-1.50083333333333";
    QTest::newRow("seconds, pasted into the minutes")
        << typed << -1 << west << 1 << QList<int>{2} << QStringList{"-2", "-21", "36"} << "-2.34";
    QTest::newRow("all three in turn") << typed << -1 << west << 2 << QList<int>{0, 1, 2} << typed << "10.51";
    QTest::newRow("a field an absent part emptied")
        << typed << -1 << "N 45° 12.608'" << 0 << QList<int>{2} << QStringList{"45", "12.608", "36"}
        << "45.2201333333333";
    QTest::newRow("a refused part") << typed << -1 << "45°75'" << 1 << QList<int>{1} << QStringList{"45", "30", ""}
                                    << "45.5";
    QTest::newRow("a field that was empty") << QStringList{"", "", ""} << -1 << west << 0 << QList<int>{1}
                                            << QStringList{"-2", "", "-3"} << "-2.00083333333333";
    // The person's own emptying stays: Ctrl+Z takes back the paste alone.
    QTest::newRow("a field the person emptied") << typed << 1 << west << 0 << QList<int>{1}
                                                << QStringList{"-2", "", "-3"} << "-2.00083333333333";
    // A part equal to the field's text is no edit: Ctrl+Z there takes back
    // the person's last edit, the typed 10.
    QTest::newRow("a field the paste left as it was")
        << typed << -1 << "10°21'3\"" << 1 << QList<int>{0} << QStringList{"", "21", "3"} << "0.350833333333333";
}

// Each field keeps its own undo: Ctrl+Z in it brings back the text the
// paste replaced there, and the result follows as on any change.
void PasteTest::ctrlZBringsBackTheField()
{
    QFETCH(QStringList, start);
    QFETCH(int, emptied);
    QFETCH(QString, pasted);
    QFETCH(int, into);
    QFETCH(QList<int>, undoneIn);
    QFETCH(QStringList, fields);
    QFETCH(QString, result);

    Form1Fixture fixture;
    fixture.typeAll(start[0], start[1], start[2]);
    if (emptied >= 0) {
        QLineEdit *edit = fixture.field(emptied);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(edit->text(), QString());
    }
    paste(fixture.field(into), Route::CtrlV, pasted);
    for (const int field : undoneIn) {
        QLineEdit *edit = fixture.field(field);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    }

    QCOMPARE(::fields(fixture), fields);
    QCOMPARE(fixture.result()->text(), result);
    QVERIFY(fixture.errors().empty());
}

QTEST_MAIN(PasteTest)
#include "paste_test.moc"
