/*
 * Click routines for nine hint buttons: each passes its own text from the app namespace's hint
 * table to one shared helper, which writes it as the content of the main window's first edit box.
 */
#include "app/click_routines.h"

#include <cstdint>

#include "app/hint_texts.h"
#include "app/main_window.h"
#include "runtime/application.h"

namespace {

void ShowHint(const char* text) {
  // The text travels as its address in the pointer-wide value, with the high part left at zero.
  runtime::WriteProperty(app::kMainWindow, app::kEditBox1, runtime::property::edit_box::kContent,
                         -1, reinterpret_cast<std::uintptr_t>(text), 0);
}

}  // namespace

void Button2Click() { ShowHint(app::kButton2Text); }
void Button3Click() { ShowHint(app::kButton3Text); }
void Button4Click() { ShowHint(app::kButton4Text); }
void Button6Click() { ShowHint(app::kButton6Text); }
void Button7Click() { ShowHint(app::kButton7Text); }
void Button8Click() { ShowHint(app::kButton8Text); }
void Button9Click() { ShowHint(app::kButton9Text); }
void Button10Click() { ShowHint(app::kButton10Text); }
void Button11Click() { ShowHint(app::kButton11Text); }
