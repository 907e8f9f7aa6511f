/*
 * Builds a line edit's context menu using the toolkit's own item texts and theme icons. Undo,
 * Redo, Cut, Paste and Delete appear only when the box is editable. Cut and Copy also need a
 * selection and normal echo. Undo and Paste take their enabled state and actions from the caller;
 * every other item calls the line edit's own slot.
 */
#include "runtime/qt/edit_menu.h"

#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QStyleHints>

namespace runtime::qt {
namespace {

// The item's text as the toolkit gives it: its translation, and the key after a tab where menus
// show keys.
QString ItemText(const char* text, QKeySequence::StandardKey key = QKeySequence::UnknownKey) {
  // Translating in QLineEdit's context picks up the translations the toolkit ships for its own
  // menu.
  QString item = QLineEdit::tr(text);
  // The key text is appended only when a key is given and neither the application attribute nor
  // the style hints turn shortcuts off in context menus.
  if (key != QKeySequence::UnknownKey &&
      !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus) &&
      QGuiApplication::styleHints()->showShortcutsInContextMenus()) {
    item += QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
  }
  return item;
}

QAction* AddItem(QMenu& menu, const QString& text, const char* iconName, bool enabled) {
  QAction* action = menu.addAction(text);
  action->setEnabled(enabled);
  const QIcon icon = QIcon::fromTheme(QLatin1String(iconName));
  // When the theme has no such icon, the item stays plain text.
  if (!icon.isNull()) action->setIcon(icon);
  return action;
}

}  // namespace

QMenu* MakeEditMenu(QLineEdit& box, EditMenuEnabled enabled, std::function<void()> undo,
                    std::function<void()> paste) {
  // The menu is parented to the box, so it is deleted with the box if the caller never deletes it.
  auto* menu = new QMenu(&box);
  menu->setObjectName(QStringLiteral("qt_edit_menu"));
  const bool editable = !box.isReadOnly();
  // In password or no-echo mode, Cut and Copy stay disabled.
  const bool shown = box.echoMode() == QLineEdit::Normal;
  const bool selected = box.hasSelectedText();
  if (editable) {
    QObject::connect(
        AddItem(*menu, ItemText("&Undo", QKeySequence::Undo), "edit-undo", enabled.undo),
        &QAction::triggered, &box, std::move(undo));
    QObject::connect(
        AddItem(*menu, ItemText("&Redo", QKeySequence::Redo), "edit-redo", box.isRedoAvailable()),
        &QAction::triggered, &box, &QLineEdit::redo);
    menu->addSeparator();
    QObject::connect(
        AddItem(*menu, ItemText("Cu&t", QKeySequence::Cut), "edit-cut", selected && shown),
        &QAction::triggered, &box, &QLineEdit::cut);
  }
  QObject::connect(
      AddItem(*menu, ItemText("&Copy", QKeySequence::Copy), "edit-copy", selected && shown),
      &QAction::triggered, &box, &QLineEdit::copy);
  if (editable) {
    QObject::connect(
        AddItem(*menu, ItemText("&Paste", QKeySequence::Paste), "edit-paste", enabled.paste),
        &QAction::triggered, &box, std::move(paste));
    QObject::connect(AddItem(*menu, ItemText("Delete"), "edit-delete", selected),
                     &QAction::triggered, &box, &QLineEdit::del);
  }
  menu->addSeparator();
  // For "abc" with nothing selected, 0 differs from 3, so Select All is enabled.
  const bool all = box.selectionLength() == box.text().size();
  QObject::connect(AddItem(*menu, ItemText("Select All", QKeySequence::SelectAll),
                           "edit-select-all", !box.text().isEmpty() && !all),
                   &QAction::triggered, &box, &QLineEdit::selectAll);
  return menu;
}

}  // namespace runtime::qt
