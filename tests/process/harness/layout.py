"""The main window's controls as its description places them (client coordinates)."""
from dataclasses import dataclass


@dataclass(frozen=True)
class Button:
    caption: str
    name: str  # the unit's name in the description, as the hint texts are filed
    left: int
    top: int
    width: int
    height: int


BUTTONS = [
    Button("常用暴击直", "Button4", 0, 32, 64, 120),
    Button("让小怪掉4级强化石", "Button3", 64, 32, 64, 120),
    Button("悟空技能翻倍代码", "Button2", 128, 32, 64, 120),
    Button("让小怪...化石补充", "Button8", 192, 32, 64, 120),
    Button("虎丸进化代码", "Button6", 256, 32, 64, 120),
    Button("无限使用法宝代码", "Button7", 320, 32, 64, 120),
    Button("VANTO论坛官方群", "Button9", 384, 32, 144, 40),
    Button("作者QQ", "Button11", 528, 32, 144, 40),
    Button("VANTO论坛网址", "Button10", 0, 152, 672, 48),
]

DISPLAY_BOX = (0, 0, 672, 32)  # left, top, width, height
