// What only the Qt binding's own widgets can show: the one-line layout of edit boxes, the pointer
// over their bands, buttons whose captions wrap within their width, the focus mark the keyboard
// brings, the edit boxes' menu on Shift+F10, and an input method's composition that the focus
// cuts short by going to another window or the other box.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>
#include <functional>
#include <vector>

#include "app/main_window.h"
#include "runtime/one_line.h"
#include "runtime/qt/after_first_frame.h"
#include "runtime/qt/binding.h"
#include "runtime/qt/button.h"
#include "runtime/qt/edit_box.h"
#include "runtime/qt/font_check.h"
#include "runtime/qt/window.h"
#include "tests/driver/loaded_window_test.h"

namespace {

using runtime::qt::Button;
using runtime::qt::EditBox;
using runtime::qt::Window;

class QtBindingTest : public driver::LoadedWindowTest<Window, runtime::NativeControl> {
 protected:
  void SetUp() override { Load(app::MainDescription(), app::kMainWindow); }
};

TEST_F(QtBindingTest, ControlsStandWhereTheDescriptionPutsThem) {
  const auto& units = app::MainDescription().windows.front().units;
  for (std::size_t i = 1; i < units.size(); ++i) {
    const auto& g = units[i].geometry;
    EXPECT_EQ(control<QWidget>(units[i].id)->geometry(), QRect(g.left, g.top, g.width, g.height))
        << std::hex << units[i].id;
  }
  // Stacking order, bottom to top, is the reverse of description order.
  const QObjectList& children = native->Widget()->children();
  std::vector<QObject*> stacked;
  for (QObject* child : children) {
    if (dynamic_cast<runtime::NativeControl*>(child) != nullptr) stacked.push_back(child);
  }
  ASSERT_EQ(stacked.size(), units.size() - 1);
  for (std::size_t i = 0; i < stacked.size(); ++i) {
    EXPECT_EQ(stacked[i], control<QWidget>(units[units.size() - 1 - i].id));
  }
}

TEST_F(QtBindingTest, EditBoxLineSitsHalfwayDownByTheWRule) {
  for (runtime::UnitId unit : {app::kEditBox1, app::kEditBox2}) {
    EditBox* box = control<EditBox>(unit);
    ASSERT_NE(box, nullptr);
    const int line = QFontMetrics(box->font()).size(Qt::TextSingleLine, "W").height();
    const QRect area = box->TextArea();
    EXPECT_EQ(area.height(), line);
    // Equal bands above and below, the odd pixel below.
    const int above = area.top();
    const int below = box->height() - 1 - area.bottom();
    EXPECT_TRUE(below == above || below == above + 1) << above << " / " << below;
  }
}

TEST_F(QtBindingTest, PointerIsAnArrowOverTheBandsAndATextCursorOverTheLine) {
  EditBox* box = control<EditBox>(app::kEditBox2);
  QTest::mouseMove(box, QPoint(40, 4));
  EXPECT_EQ(box->cursor().shape(), Qt::ArrowCursor);
  QTest::mouseMove(box, box->TextArea().center());
  EXPECT_EQ(box->cursor().shape(), Qt::IBeamCursor);
}

TEST_F(QtBindingTest, NarrowCaptionsWrapInsideTheirButtons) {
  for (runtime::UnitId unit : {app::kButton2, app::kButton3, app::kButton7}) {
    Button* button = control<Button>(unit);
    ASSERT_NE(button, nullptr);
    const QRect area = button->CaptionArea();
    const QRect used =
        QFontMetrics(button->font()).boundingRect(area, button->CaptionFlags(), button->Caption());
    EXPECT_GE(used.height(), 2 * QFontMetrics(button->font()).height()) << "at least two lines";
    EXPECT_LE(used.width(), area.width());
    EXPECT_TRUE(area.contains(used)) << "centred inside the button";
  }
}

const QString kTitle =
    QString::fromUtf8("Vellumire 代码提取器（VANTO论坛）（制作人：Orvane）（版本：0.1）");

TEST_F(QtBindingTest, AssistiveToolsHearAFrameByItsTitleAndEveryControlByName) {
  struct Named {
    QWidget* widget;
    QAccessible::Role role;
    QString name;
  };
  const Named named[] = {
      {native->Widget(), QAccessible::Window, kTitle},
      {control<QWidget>(app::kEditBox1), QAccessible::EditableText, QString::fromUtf8("提示")},
      {control<QWidget>(app::kEditBox2), QAccessible::EditableText, QString::fromUtf8("输入")},
      {control<QWidget>(app::kButton11), QAccessible::Button, QString::fromUtf8("作者QQ")},
  };
  for (const Named& expected : named) {
    SCOPED_TRACE(expected.name.toStdString());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(expected.widget);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), expected.role);
    EXPECT_EQ(accessible->text(QAccessible::Name), expected.name);
  }
}

TEST_F(QtBindingTest, EveryControlShowsTheDefaultGuiFont) {
  const QFont expected = runtime::qt::QtBinding::DefaultGuiFont();
  ASSERT_EQ(expected.pixelSize(), 12);
  EXPECT_EQ(native->Widget()->font(), expected);
  for (const auto& unit : app::MainDescription().windows.front().units.subspan(1)) {
    const QFont font = control<QWidget>(unit.id)->font();
    EXPECT_EQ(font, expected) << std::hex << unit.id;
    EXPECT_EQ(QFontInfo(font).pixelSize(), 12) << std::hex << unit.id;
  }
}

TEST_F(QtBindingTest, WindowIsFixedSizeWithTitleAndIcon) {
  QWidget* window = native->Widget();
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_EQ(window->windowTitle(), kTitle);
  const QList<QSize> sizes = window->windowIcon().availableSizes();
  EXPECT_TRUE(sizes.contains(QSize(16, 16)));
  EXPECT_TRUE(sizes.contains(QSize(32, 32)));
  EXPECT_TRUE(sizes.contains(QSize(48, 48)));
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(QtBindingTest, AButtonShowsTheFocusMarkWhenTheKeyboardBroughtTheFocusOnly) {
  Button* button = control<Button>(app::kButton2);
  const QImage unfocused = button->grab().toImage();
  ui->Click(app::kButton2);
  ASSERT_EQ(ui->Focused(), app::kButton2);
  EXPECT_EQ(button->grab().toImage(), unfocused) << "focused by a click";
  ui->Press(driver::Key::Tab);
  ui->Press(driver::Key::Tab, {.shift = true});
  ASSERT_EQ(ui->Focused(), app::kButton2);
  const QImage marked = button->grab().toImage();
  ASSERT_EQ(marked.size(), unfocused.size());
  int changed = 0;
  for (int y = 0; y < marked.height(); ++y) {
    for (int x = 0; x < marked.width(); ++x) changed += marked.pixel(x, y) != unfocused.pixel(x, y);
  }
  // A frame round the button: at least its four sides' worth of pixels.
  EXPECT_GE(changed, marked.width() + marked.height()) << "focused by Tab";
}

void PressShiftF10(driver::Driver& ui) {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
  ui.ProcessEvents();
}

TEST_F(QtBindingTest, ShiftF10OpensABoxsMenuAtTheCaretAndClosingItKeepsCaretAndSelection) {
  for (runtime::UnitId unit : {app::kEditBox1, app::kEditBox2}) {
    SCOPED_TRACE(unit == app::kEditBox1 ? "display box" : "free box");
    EditBox* box = control<EditBox>(unit);
    ui->Click(unit);
    ui->Type("abcdef");
    ui->Press(driver::Key::Left);
    ui->Press(driver::Key::Left, {.shift = true});
    ui->Press(driver::Key::Left, {.shift = true});
    PressShiftF10(*ui);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->parent(), box);
    const QRect caret = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_EQ(menu->pos(), box->mapToGlobal(caret.center()));
    menu->close();
    ui->ProcessEvents();
    EXPECT_EQ(ui->Focused(), unit);
    EXPECT_EQ(
        ui->inspector().ReadInteger(app::kMainWindow, unit, runtime::property::edit_box::kSelStart),
        3);
    EXPECT_EQ(ui->inspector().ReadInteger(app::kMainWindow, unit,
                                          runtime::property::edit_box::kSelLength),
              2);
  }
  ui->Press(driver::Key::Tab);
  ASSERT_EQ(ui->Focused(), app::kEditBox1);
  ui->Press(driver::Key::Tab);
  PressShiftF10(*ui);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a button has no menu";
}

// The edit boxes' menu takes the windows' font, not the system's in points: the one is scaled
// with the windows or not at all, the other follows the screen's dots per inch alone.
TEST_F(QtBindingTest, TheEditMenuSpeaksInTheWindowsFont) {
  EditBox* box = control<EditBox>(app::kEditBox2);
  std::unique_ptr<QMenu> menu(box->EditMenu());
  menu->ensurePolished();  // as before it is shown: the class's font comes with the polish
  EXPECT_EQ(menu->font(), runtime::qt::QtBinding::DefaultGuiFont());
}

// The input method composes "zhong wen" after 你好 when the user switches to another window. It
// commits the composition to the box either as the focus leaves or after it has left; back in
// the window, the caret stands after the committed text.
TEST_F(QtBindingTest, ACompositionCutShortBySwitchingAwayLeavesTheCaretAfterItsText) {
  const QString composed = QString::fromUtf8("zhong wen");
  struct Commit {
    const char* when;
    bool beforeTheFocusLeaves;
  };
  for (runtime::UnitId unit : {app::kEditBox1, app::kEditBox2}) {
    for (const Commit commit :
         {Commit{"as the focus leaves", true}, Commit{"after the focus has left", false}}) {
      SCOPED_TRACE(std::string(unit == app::kEditBox1 ? "display box, " : "free box, ") +
                   commit.when);
      EditBox* box = control<EditBox>(unit);
      ui->Click(unit);
      ui->runtime().WriteProperty(app::kMainWindow, unit, runtime::property::edit_box::kContent, -1,
                                  0, 0);
      ui->Type("你好");
      QInputMethodEvent composing(composed, {});
      QCoreApplication::sendEvent(box, &composing);
      QInputMethodEvent committing;
      committing.setCommitString(composed);

      QWidget other;
      other.setGeometry(0, 0, 50, 50);
      if (commit.beforeTheFocusLeaves) QCoreApplication::sendEvent(box, &committing);
      other.show();
      QApplication::setActiveWindow(&other);
      ui->ProcessEvents();
      ASSERT_FALSE(box->hasFocus());
      if (!commit.beforeTheFocusLeaves) QCoreApplication::sendEvent(box, &committing);
      QApplication::setActiveWindow(native->Widget());
      ui->ProcessEvents();

      ASSERT_EQ(ui->Focused(), unit);
      ui->Type("X");
      EXPECT_EQ(ui->ShownUtf8(unit), "你好zhong wenX");
    }
  }
}

// How a composition ends when the focus moves away from the box before it is committed, and
// where the focus goes.
struct CompositionCutShort {
  const char* name;
  // The input method commits what it shows as the focus leaves, as the toolkit asks of it then
  // (one shows the spelling, "zhong wen"; another the first candidate, 中文); or it drops it.
  bool committed;
  bool toAnotherWindow;  // else the other box in the window takes the focus
};

// Composes "zhong wen" after 你好 in `box`, moves the focus to `other` (or another window), comes
// back, presses End and types X.
void CutACompositionShort(QLineEdit& box, QLineEdit& other, const CompositionCutShort& how,
                          driver::Driver& ui) {
  const QString composed = QString::fromUtf8("zhong wen");
  box.setFocus(Qt::MouseFocusReason);
  ui.ProcessEvents();
  QInputMethodEvent typed;
  typed.setCommitString(QString::fromUtf8("你好"));
  QCoreApplication::sendEvent(&box, &typed);
  QInputMethodEvent composing(composed, {});
  QCoreApplication::sendEvent(&box, &composing);
  if (how.committed) {
    QInputMethodEvent committing;
    committing.setCommitString(composed);
    QCoreApplication::sendEvent(&box, &committing);
  }
  QWidget away;
  if (how.toAnotherWindow) {
    away.setGeometry(0, 0, 50, 50);
    away.show();
    QApplication::setActiveWindow(&away);
    ui.ProcessEvents();
    QApplication::setActiveWindow(box.window());
  } else {
    other.setFocus(Qt::MouseFocusReason);
    ui.ProcessEvents();
    box.setFocus(Qt::MouseFocusReason);
  }
  ui.ProcessEvents();
  QTest::keyClick(&box, Qt::Key_End);
  QTest::keyClicks(&box, QStringLiteral("X"));
}

// Whatever the input method does with a composition the focus cuts short, the box ends as the
// toolkit's plain line edit does.
TEST_F(QtBindingTest, ACompositionCutShortEndsAsInThePlainLineEdit) {
  const CompositionCutShort cases[] = {
      {"committed, the other box clicked", true, false},
      {"committed, another window activated", true, true},
      {"dropped, the other box clicked", false, false},
      {"dropped, another window activated", false, true},
  };
  for (const CompositionCutShort& how : cases) {
    SCOPED_TRACE(how.name);
    EditBox* ours = control<EditBox>(app::kEditBox2);
    ours->clear();
    CutACompositionShort(*ours, *control<EditBox>(app::kEditBox1), how, *ui);

    QWidget plainWindow;
    plainWindow.setGeometry(100, 100, 300, 50);
    auto* plain = new QLineEdit(&plainWindow);
    auto* plainOther = new QLineEdit(&plainWindow);
    plainOther->move(150, 0);
    plainWindow.show();
    QApplication::setActiveWindow(&plainWindow);
    ui->ProcessEvents();
    CutACompositionShort(*plain, *plainOther, how, *ui);

    EXPECT_EQ(ours->text().toStdString(), plain->text().toStdString());
    EXPECT_EQ(ours->cursorPosition(), plain->cursorPosition());
    EXPECT_EQ(ours->hasSelectedText(), plain->hasSelectedText());
    QApplication::setActiveWindow(native->Widget());
    ui->ProcessEvents();
  }
}

// The edit boxes' right-click menu, in the language of `locale`, as UTF-8.
std::vector<std::string> ContextMenuTexts(const QLocale& locale) {
  const QLocale before;
  QLocale::setDefault(locale);
  auto ui = driver::Driver::Create(app::MainDescription());
  ui->Load(app::kMainWindow);
  auto* box =
      dynamic_cast<EditBox*>(ui->inspector().LoadedControl(app::kMainWindow, app::kEditBox2));
  std::unique_ptr<QMenu> menu(box->EditMenu());
  std::vector<std::string> texts;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    // "撤销(&U)\tCtrl+Z" reads 撤销.
    QString text = action->text().section(QLatin1Char('\t'), 0, 0);
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)|&")));
    texts.push_back(text.toStdString());
  }
  menu.reset();  // a child of the box: gone before the window
  ui.reset();
  QLocale::setDefault(before);
  return texts;
}

TEST(QtBindingLanguage, TheEditMenuSpeaksTheUsersLanguage) {
  using Texts = std::vector<std::string>;
  // 撤消 is the toolkit's (and the Windows edit menu's) spelling of 撤销.
  EXPECT_EQ(ContextMenuTexts(QLocale(QLocale::Chinese, QLocale::China)),
            (Texts{"撤消", "重做", "剪切", "复制", "粘贴", "删除", "全选"}));
  EXPECT_EQ(ContextMenuTexts(QLocale(QLocale::English, QLocale::UnitedStates)),
            (Texts{"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"}));
}

// The menu is the toolkit's own, item for item and state for state, whatever is selected.
TEST_F(QtBindingTest, TheEditMenuIsTheLineEditsOwn) {
  EditBox* box = control<EditBox>(app::kEditBox2);
  QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
  ui->Click(app::kEditBox2);
  for (const int selected : {0, 2, 5}) {
    box->setText(QStringLiteral("abcde"));
    box->setSelection(0, selected);
    const std::unique_ptr<QMenu> ours(box->EditMenu());
    const std::unique_ptr<QMenu> toolkits(box->createStandardContextMenu());
    EXPECT_EQ(ours->objectName(), toolkits->objectName());
    const QList<QAction*> a = ours->actions();
    const QList<QAction*> b = toolkits->actions();
    ASSERT_EQ(a.size(), b.size()) << selected;
    for (qsizetype i = 0; i < a.size(); ++i) {
      SCOPED_TRACE(b[i]->text().toStdString() + " with " + std::to_string(selected) + " selected");
      EXPECT_EQ(a[i]->isSeparator(), b[i]->isSeparator());
      EXPECT_EQ(a[i]->text(), b[i]->text());
      EXPECT_EQ(a[i]->icon().cacheKey() == 0, b[i]->icon().cacheKey() == 0);
      EXPECT_EQ(a[i]->isEnabled(), b[i]->isEnabled());
    }
  }
}

class QtPasteTest : public QtBindingTest {
 protected:
  void SetUp() override {
    QtBindingTest::SetUp();
    box = control<EditBox>(app::kEditBox2);
    ui->Click(app::kEditBox2);
  }
  static QString Line(qsizetype units) { return QString(units, QLatin1Char('p')); }
  EditBox* box = nullptr;
};

TEST_F(QtPasteTest, APastePastTheLineLimitIsRefusedWholeWithTheTextAndSelectionAsTheyWere) {
  ui->Type("abcdef");
  box->setSelection(1, 2);  // "bc" goes when a paste is kept
  const qsizetype room = EditBox::kLineLimit - 4;
  ui->Paste(Line(room + 1).toStdString());
  EXPECT_EQ(box->text(), QStringLiteral("abcdef"));
  EXPECT_EQ(box->selectionStart(), 1);
  EXPECT_EQ(box->selectionLength(), 2);
  ui->Paste(Line(room).toStdString());
  EXPECT_EQ(box->text().size(), EditBox::kLineLimit);
  EXPECT_TRUE(box->text().startsWith(QStringLiteral("ap")));
  EXPECT_TRUE(box->text().endsWith(QStringLiteral("pdef")));
  // Full: typing stops too.
  ui->Type("Z");
  EXPECT_EQ(box->text().size(), EditBox::kLineLimit);
}

TEST_F(QtPasteTest, APasteIsAnUndoStepOfItsOwnAndTheMenuPastesToo) {
  ui->Type("abc");
  ui->Paste("XYZ");
  ui->Type("d");
  EXPECT_EQ(box->text(), QStringLiteral("abcXYZd"));
  ui->Press(driver::Key::Character, {.ctrl = true}, 'z');
  EXPECT_EQ(box->text(), QStringLiteral("abcXYZ"));
  ui->Press(driver::Key::Character, {.ctrl = true}, 'z');
  EXPECT_EQ(box->text(), QStringLiteral("abc"));

  const std::unique_ptr<QMenu> menu(box->EditMenu());
  const QList<QAction*> actions = menu->actions();
  const auto paste = *std::find_if(actions.begin(), actions.end(), [](QAction* action) {
    return action->text().startsWith(QLineEdit::tr("&Paste"));
  });
  ASSERT_TRUE(paste->isEnabled());
  paste->trigger();
  EXPECT_EQ(box->text(), QStringLiteral("abcXYZ"));
}

TEST_F(QtPasteTest, ALongPasteIsUndoneInOneAfterTheTypingThatFollowedIt) {
  const auto undoItem = [this] {
    const std::unique_ptr<QMenu> menu(box->EditMenu());
    const QList<QAction*> actions = menu->actions();
    return (*std::find_if(
                actions.begin(), actions.end(),
                [](QAction* action) { return action->text().startsWith(QLineEdit::tr("&Undo")); }))
        ->isEnabled();
  };
  const QString longLine = Line(EditBox::kStepwiseUndoLimit + 1);
  ui->Type("abc");
  ui->Press(driver::Key::Character, {.ctrl = true}, 'a');
  ui->Paste(longLine.toStdString());
  EXPECT_EQ(box->text(), longLine);
  EXPECT_EQ(box->cursorPosition(), longLine.size());
  ui->Type("Z");
  ui->Press(driver::Key::Character, {.ctrl = true}, 'z');
  EXPECT_EQ(box->text(), longLine);
  EXPECT_TRUE(undoItem());
  ui->Press(driver::Key::Character, {.ctrl = true}, 'z');
  EXPECT_EQ(box->text(), QStringLiteral("abc"));
  EXPECT_EQ(box->selectedText(), QStringLiteral("abc"));
  EXPECT_FALSE(undoItem());
  // Typing after it is undone step by step again.
  ui->Press(driver::Key::End);
  ui->Type("d");
  ui->Press(driver::Key::Character, {.ctrl = true}, 'z');
  EXPECT_EQ(box->text(), QStringLiteral("abc"));
}

TEST_F(QtPasteTest, APasteThatBringsNoTextKeepsTheTextAndTheSelection) {
  struct Case {
    const char* name;
    std::function<QMimeData*()> data;  // the clipboard's contents; null: an empty clipboard
  };
  const Case cases[] = {
      {"an empty clipboard", [] { return nullptr; }},
      {"an empty text",
       [] {
         auto* data = new QMimeData;
         data->setText(QString());
         return data;
       }},
      {"a picture only",
       [] {
         auto* data = new QMimeData;
         data->setData(QStringLiteral("image/png"), QByteArray("\x89PNG\r\n\x1a\n", 8));
         return data;
       }},
  };
  ui->Type("keep this text");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    if (QMimeData* data = c.data()) clipboard->setMimeData(data);
    ui->Press(driver::Key::Character, {.ctrl = true}, 'a');
    ui->Press(driver::Key::Character, {.ctrl = true}, 'v');
    EXPECT_EQ(box->text(), QStringLiteral("keep this text"));
    EXPECT_EQ(box->selectedText(), QStringLiteral("keep this text"));
    box->PasteFrom(QClipboard::Clipboard);  // the menu's Paste
    EXPECT_EQ(box->selectedText(), QStringLiteral("keep this text"));
    EXPECT_EQ(box->text(), QStringLiteral("keep this text"));
    ui->Press(driver::Key::End);
    ui->Type("MARK");
    EXPECT_EQ(box->text(), QStringLiteral("keep this textMARK"));
    ui->Press(driver::Key::Character, {.ctrl = true}, 'z');
    EXPECT_EQ(box->text(), QStringLiteral("keep this text"));
  }
}

TEST_F(QtBindingTest, BothBoxesRefuseDropsWhateverTheyBring) {
  for (const runtime::UnitId id : {app::kEditBox1, app::kEditBox2}) {
    auto* box = control<EditBox>(id);
    SCOPED_TRACE(box->accessibleName().toStdString());
    const QString before = box->text();
    EXPECT_FALSE(box->acceptDrops());
    QMimeData data;
    data.setText(QString(300000, QLatin1Char('d')));
    const QPoint centre = box->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(box, &enter);
    EXPECT_FALSE(enter.isAccepted());
    QDropEvent drop(QPointF(centre), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(box, &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(box->text(), before);
  }
}

// A window that counts its paints, and what it had painted when the waiting work ran.
class CountingWindow : public QWidget {
 public:
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(QtAfterFirstFrame, RunsOnceAfterTheFirstPaintAndNeverForAWindowGoneBeforeIt) {
  CountingWindow window;
  window.resize(200, 100);
  std::vector<int> paintsWhenRun;
  runtime::qt::AfterFirstFrame(window, [&] { paintsWhenRun.push_back(window.paints); });
  QCoreApplication::processEvents();
  EXPECT_TRUE(paintsWhenRun.empty()) << "ran before the window was ever painted";
  window.show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !paintsWhenRun.empty(); }));
  window.update();
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.paints >= 2; }));
  QCoreApplication::processEvents();
  EXPECT_EQ(paintsWhenRun, std::vector<int>{1});

  bool ran = false;
  {
    CountingWindow gone;
    runtime::qt::AfterFirstFrame(gone, [&] { ran = true; });
    gone.show();  // and gone before its first frame
  }
  QCoreApplication::processEvents();
  EXPECT_FALSE(ran);
}

TEST(QtFontCheck, TheInstalledFontsCoverTheTitleButNotWhatNoFontHas) {
  const QFont font = runtime::qt::QtBinding::DefaultGuiFont();
  EXPECT_TRUE(runtime::qt::FontsCover(font, kTitle));
  // A private-use character of the last plane: no font has it.
  EXPECT_FALSE(runtime::qt::FontsCover(font, kTitle + QString::fromUcs4(U"\U0010FFFD")));
}

}  // namespace
