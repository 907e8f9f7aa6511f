// Compiled with the execution character set GBK: the literals below are written as the
// characters they show and stored as GBK bytes.
#include "app/hint_texts.h"

#include "app/contact_details.h"

namespace app {

#define HINT(name, literal, bytes) \
  constexpr char name[] = literal; \
  static_assert(sizeof(name) - 1 == (bytes), #name " must hold " #bytes " GBK bytes")

HINT(kButton2Text,
     "筋斗云：0.300000  烈焰旋风：1.200000  火焰突击：0.5000  火魔斩：0.5000  七十二斩：0.240", 87);
HINT(kButton3Text, "类型：文本   直：ptdxzf   修改为：wpqhs3   然后去刷悟空的防具就可以了", 69);
HINT(kButton4Text, "类型：双浮点数   直：0.1000    修改为：1", 40);
HINT(kButton6Text,
     "虎丸ress1:72 00 65 00 73 00 73 00 31 00 虎丸ress2:72 00 65 00 73 00 73 00 32 00 "
     "虎丸ress3:72 00 65 00 73 00 73 00 33 00",
     119);
HINT(kButton7Text, "类型：双浮点数  直：1.000000   修改为100", 40);
HINT(kButton8Text, "补充：请在刷完后合成,否则将无法使用，也无法成为4级强化石！", 58);
HINT(kButton9Text, "VANTO论坛官方群：" FORUM_GROUP_NUMBER, 26);
HINT(kButton10Text, "VANTO论坛网址：http://" FORUM_HOST "/forum.php",
     15 + 17 + sizeof(FORUM_HOST) - 1);
HINT(kButton11Text, "作者QQ：" AUTHOR_QQ_NUMBER, 17);

#undef HINT

}  // namespace app
