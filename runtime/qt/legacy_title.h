// The legacy title property of top-level windows on X (WM_NAME), which tools that find windows by
// name still read. The toolkit encodes it through the user's locale from text that is UTF-8
// whatever the locale, which garbles it wherever the locale's encoding is not UTF-8 (GB18030,
// say). It is set again here from the title itself, the same in every locale.
#pragma once

#include <QObject>
#include <QString>
#include <string>

class QWindow;

namespace runtime::qt {

struct LegacyTitle {
  bool compound = false;  // COMPOUND_TEXT; else STRING (Latin-1)
  std::string bytes;
};

// STRING where the title is all Latin-1; else COMPOUND_TEXT, which every locale's X library
// reads back into its own encoding: ASCII as it is, the rest of Latin-1 and GB2312's characters
// (all of the window's Chinese) in their standard sets, anything else as a UTF-8 segment.
LegacyTitle EncodeLegacyTitle(const QString& title);

// Installed on the application: every top-level window on X gets its legacy title as created
// and whenever its title changes. Does nothing on other platforms.
class LegacyTitles final : public QObject {
 public:
  explicit LegacyTitles(QObject* parent = nullptr) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TitleChanged();
  void Set(QWindow* window);
  unsigned compoundTextAtom_ = 0;
};

}  // namespace runtime::qt
