// The nine hint buttons' click routines: each writes its hint text into the display box.
#pragma once

void Button2Click();
void Button3Click();
void Button4Click();
void Button6Click();
void Button7Click();
void Button8Click();
void Button9Click();
void Button10Click();
void Button11Click();
