// The nine hint texts as GBK bytes (this file's translation unit is compiled to GBK).
#pragma once

namespace app {

extern const char kButton2Text[];
extern const char kButton3Text[];
extern const char kButton4Text[];
extern const char kButton6Text[];
extern const char kButton7Text[];
extern const char kButton8Text[];
extern const char kButton9Text[];
extern const char kButton10Text[];
extern const char kButton11Text[];

}  // namespace app
