// Each hint button's text beside its click routine. Compiled with the execution character set
// GBK: the literals are written as the characters they show and stored as GBK bytes, whose
// number is checked against each text's known length.
#include "app/hint_buttons.h"

#include <cstddef>
#include <cstdint>

#include "app/contact_details.h"
#include "app/main_window.h"
#include "runtime/application.h"

namespace {

// Counts a literal's bytes without its terminating NUL, taking the size from the array reference's
// type so the static_asserts can run at compile time; "ab" has size 3 and gives 2.
template <std::size_t size>
constexpr std::size_t Bytes(const char (&)[size]) {
  return size - 1;
}

void ShowHint(const char* text) {
  // The text goes as its address. Each text has static storage, so the address stays valid after
  // the click returns.
  runtime::WriteProperty(app::kMainWindow, app::kEditBox1, runtime::property::edit_box::kContent,
                         -1, reinterpret_cast<std::uintptr_t>(text), 0);
}

}  // namespace

static constexpr char kButton2Text[] =
    "筋斗云：0.300000  烈焰旋风：1.200000  火焰突击：0.5000  火魔斩：0.5000  七十二斩：0.240";
// Breaks the build if the character set or an edit changes the stored length.
static_assert(Bytes(kButton2Text) == 87);
void Button2Click() { ShowHint(kButton2Text); }

static constexpr char kButton3Text[] =
    "类型：文本   直：ptdxzf   修改为：wpqhs3   然后去刷悟空的防具就可以了";
static_assert(Bytes(kButton3Text) == 69);
void Button3Click() { ShowHint(kButton3Text); }

static constexpr char kButton4Text[] = "类型：双浮点数   直：0.1000    修改为：1";
static_assert(Bytes(kButton4Text) == 40);
void Button4Click() { ShowHint(kButton4Text); }

static constexpr char kButton6Text[] =
    "虎丸ress1:72 00 65 00 73 00 73 00 31 00 虎丸ress2:72 00 65 00 73 00 73 00 32 00 "
    "虎丸ress3:72 00 65 00 73 00 73 00 33 00";
static_assert(Bytes(kButton6Text) == 119);
void Button6Click() { ShowHint(kButton6Text); }

static constexpr char kButton7Text[] = "类型：双浮点数  直：1.000000   修改为100";
static_assert(Bytes(kButton7Text) == 40);
void Button7Click() { ShowHint(kButton7Text); }

static constexpr char kButton8Text[] = "补充：请在刷完后合成,否则将无法使用，也无法成为4级强化石！";
static_assert(Bytes(kButton8Text) == 58);
void Button8Click() { ShowHint(kButton8Text); }

static constexpr char kButton9Text[] = "VANTO论坛官方群：" FORUM_GROUP_NUMBER;
// This count includes the group number's digits, so a number of another length fails it.
static_assert(Bytes(kButton9Text) == 26);
void Button9Click() { ShowHint(kButton9Text); }

static constexpr char kButton10Text[] = "VANTO论坛网址：http://" FORUM_HOST "/forum.php";
// Fifteen plus seventeen are the fixed bytes around the host, and sizeof adds the host's own
// length plus its NUL, hence the minus one; FORUM_HOST can change without editing this check.
static_assert(Bytes(kButton10Text) == 15 + 17 + sizeof(FORUM_HOST) - 1);
void Button10Click() { ShowHint(kButton10Text); }

static constexpr char kButton11Text[] = "作者QQ：" AUTHOR_QQ_NUMBER;
static_assert(Bytes(kButton11Text) == 17);
void Button11Click() { ShowHint(kButton11Text); }
