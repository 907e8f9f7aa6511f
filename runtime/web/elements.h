// The program's elements on the page, by handle: what a window or control makes is recorded here
// with the listeners it adds, so that all of it goes when the window goes or the program ends.
// The page's side (Module.dom) also carries the helpers that the other files' page code shares.
#pragma once

#include "runtime/web/markup.h"

namespace runtime::web::elements {

// Makes the table; the first binding of the program does.
void SetUp();
// Gives the page back to the browser, the program's stack set aside, until the page's code calls
// Module.dom.resume(value); gives that value. The browser runs the page's events meanwhile.
int WaitForPage();

// The element of the markup in the element `parent` (the page's body when 0): the page's own,
// taken over as it is, where the page holds it as the markup makes it; otherwise a new one,
// hidden, which its maker puts in its place.
int Make(const ElementMarkup& markup, int parent);
// The element is the page's own, taken over.
bool Taken(int element);

// Removes the element's listeners, then the element.
void Remove(int element);
// Removes every element and listener the program has on the page.
void RemoveAll();

// Places the element directly below `above` among its siblings; on top of them when 0.
void PlaceBelow(int element, int above);
void Show(int element);
void Focus(int element);
// The element that has the keyboard focus, if the program made it; 0 otherwise.
int Focused();

}  // namespace runtime::web::elements
