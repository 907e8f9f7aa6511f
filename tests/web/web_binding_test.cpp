// What only the web binding's page shows: the client area's size and place in the view (scaled
// down in a narrow one), the page's title, icon, main part and live region, captions wrapping
// inside their buttons, the one text line of a box, and GBK where the browser's decoder differs
// from code page 936.
#include <emscripten.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/main_window.h"
#include "runtime/web/control.h"
#include "runtime/web/edit_box.h"
#include "runtime/web/markup.h"
#include "runtime/web/text_codec.h"
#include "runtime/web/window.h"
#include "tests/driver/loaded_window_test.h"

namespace {

using runtime::web::Control;
using runtime::web::Window;

// clang-format off
// Left, top, width and height of the element in the view, or of the element inside `parent`.
EM_JS(void, ElementBox, (int handle, int parent, int* box), {
  const rect = Module.dom.get(handle).getBoundingClientRect();
  const origin = parent ? Module.dom.get(parent).getBoundingClientRect() : {left: 0, top: 0};
  HEAP32.set([rect.left - origin.left, rect.top - origin.top, rect.width, rect.height], box >> 2);
});

EM_JS(void, ViewSize, (int* size), {
  HEAP32.set([document.documentElement.clientWidth, document.documentElement.clientHeight],
             size >> 2);
});

// The handles of the block's children, top of the stacking order first.
EM_JS(int, StackedChild, (int block, int index), {
  const children = Module.dom.get(block).children;
  return Module.dom.handleOf(children[children.length - 1 - index]);
});

EM_JS(int, PageTitleIs, (const char* title), { return document.title === UTF8ToString(title); });

// The block is a `main` whose heading is `title`.
EM_JS(int, BlockIsMainHeadedBy, (int handle, const char* title), {
  const block = Module.dom.get(handle);
  const heading = block.querySelector("h1");
  return block.localName === "main" && heading !== null &&
         heading.textContent === UTF8ToString(title);
});

// The block's polite live region holds `text`, in a text node put there after `replaced` others.
EM_JS(int, AnnouncedIs, (int handle, const char* text, int replaced), {
  const region = Module.dom.get(handle).querySelector("[aria-live=polite]");
  const node = region.firstChild;
  if (node === null || node.textContent !== UTF8ToString(text)) return 0;
  const seen = region.seen || (region.seen = []);
  if (!seen.includes(node)) seen.push(node);
  return seen.indexOf(node) === replaced ? 1 : 0;
});

EM_JS(int, PngIcons, (), {
  return document.querySelectorAll("link[rel=icon][href^=\"data:image/png;base64,\"]").length;
});

// The caption's laid-out text inside the button's edge: left, top, right, bottom, the width and
// height inside the edge, and the number of lines.
EM_JS(void, CaptionLayout, (int handle, int* layout), {
  const button = Module.dom.get(handle);
  const range = document.createRange();
  range.selectNodeContents(button);
  const text = range.getBoundingClientRect();
  const box = button.getBoundingClientRect();
  const left = box.left + button.clientLeft;
  const top = box.top + button.clientTop;
  HEAP32.set([text.left - left, text.top - top, text.right - left, text.bottom - top,
              button.clientWidth, button.clientHeight, range.getClientRects().length],
             layout >> 2);
});
// clang-format on

const char kTitleUtf8[] = "Vellumire 代码提取器（VANTO论坛）（制作人：Orvane）（版本：0.1）";

class WebBindingTest : public driver::LoadedWindowTest<Window, Control> {
 protected:
  void SetUp() override { Load(app::MainDescription(), app::kMainWindow); }
};

TEST_F(WebBindingTest, ClientAreaIsTheWindowsProgramsCentredInTheView) {
  int view[2] = {};
  ViewSize(view);
  int block[4] = {};
  ElementBox(native->Block(), 0, block);
  EXPECT_EQ(block[2], 669);
  EXPECT_EQ(block[3], 206);
  // Centred as a window on a screen, the half rounded toward zero: whole pixels, never blurred.
  EXPECT_EQ(block[0], (view[0] - 669) / 2);
  EXPECT_EQ(block[1], (view[1] - 206) / 2);
}

TEST_F(WebBindingTest, ControlsStandWhereTheDescriptionPutsThemInDescriptionOrder) {
  const auto& units = app::MainDescription().windows.front().units;
  for (std::size_t i = 1; i < units.size(); ++i) {
    SCOPED_TRACE(testing::Message() << std::hex << units[i].id);
    const auto& g = units[i].geometry;
    int box[4] = {};
    ElementBox(control(units[i].id)->Element(), native->Block(), box);
    EXPECT_EQ(box[0], g.left);
    EXPECT_EQ(box[1], g.top);
    EXPECT_EQ(box[2], g.width);
    EXPECT_EQ(box[3], g.height);
    // Stacking, top to bottom, is description order.
    EXPECT_EQ(StackedChild(native->Block(), static_cast<int>(i - 1)),
              control(units[i].id)->Element());
  }
}

// The page brings the icon in its head; the binding adds none beside it. A closed program's
// tab keeps its title and icon.
TEST_F(WebBindingTest, ThePageWearsTheWindowsTitleAndIconAndKeepsThemAfterTheEnd) {
  EXPECT_TRUE(PageTitleIs(kTitleUtf8));
  EXPECT_EQ(PngIcons(), 2);
  ui->Press(driver::Key::Escape);
  ASSERT_FALSE(ui->WindowOpen());
  EXPECT_TRUE(PageTitleIs(kTitleUtf8));
  EXPECT_EQ(PngIcons(), 2);
}

// For screen readers: the window is the page's main part, headed by its title; what the program
// writes into a box is said in a polite live region, the same text again as a new line.
TEST_F(WebBindingTest, TheWindowIsTheMainPartAndWritesAreAnnounced) {
  EXPECT_TRUE(BlockIsMainHeadedBy(native->Block(), kTitleUtf8));
  const char* const hint = "\xC4\xE3\xBA\xC3";  // 你好
  for (int i = 0; i < 2; ++i) {
    ui->runtime().WriteProperty(app::kMainWindow, app::kEditBox1,
                                runtime::property::edit_box::kContent, -1,
                                reinterpret_cast<std::uintptr_t>(hint), 0);
    EXPECT_TRUE(AnnouncedIs(native->Block(), "你好", i));
  }
  ui->Type("typed");
  EXPECT_TRUE(AnnouncedIs(native->Block(), "你好", 1)) << "what the user types is not announced";
}

// A view narrower than the window (and 8 pixels either side) shows the whole window scaled to
// fit its width; a wide one shows it at its own size.
TEST_F(WebBindingTest, ANarrowViewShowsTheWholeWindowScaledToItsWidth) {
  int view[2] = {};
  ViewSize(view);
  native->Place(390, 844);
  int block[4] = {};
  ElementBox(native->Block(), 0, block);
  EXPECT_EQ(block[0], 8);
  EXPECT_EQ(block[2], 374);
  EXPECT_EQ(block[3], 206 * 374 / 669);
  native->Place(view[0], view[1]);
  ElementBox(native->Block(), 0, block);
  EXPECT_EQ(block[2], 669);
}

TEST_F(WebBindingTest, NarrowCaptionsWrapInsideTheirButtons) {
  for (runtime::UnitId unit : {app::kButton2, app::kButton3, app::kButton7}) {
    SCOPED_TRACE(testing::Message() << std::hex << unit);
    int layout[7] = {};
    CaptionLayout(control(unit)->Element(), layout);
    const int left = layout[0], top = layout[1], right = layout[2], bottom = layout[3];
    EXPECT_GE(layout[6], 2) << "at least two lines";
    EXPECT_GE(left, 0);
    EXPECT_LE(right, layout[4]);
    EXPECT_GE(top, 0);
    EXPECT_LE(bottom, layout[5]);
    // Centred: as much room above the text as below, to a pixel.
    EXPECT_LE(std::abs((layout[5] - bottom) - top), 2);
  }
}

TEST_F(WebBindingTest, EditBoxLineSitsHalfwayDownWithEqualBands) {
  for (runtime::UnitId unit : {app::kEditBox1, app::kEditBox2}) {
    auto& box = *control<runtime::web::EditBox>(unit);
    const runtime::Rect line = box.TextArea();
    int size[4] = {};
    ElementBox(box.Element(), native->Block(), size);
    EXPECT_GT(line.height(), 10);
    EXPECT_LT(line.height(), 20);
    const int above = line.top;
    const int below = size[3] - line.bottom;
    EXPECT_TRUE(below == above || below == above + 1) << above << " / " << below;
  }
}

struct Code936 {
  const char* what;
  const char* gbk;
  std::u16string text;
};

// Where the browser's GBK decoder gives other characters than code page 936, code page 936's
// stand: the browser maps these after GB 18030-2022 or to characters another code has already.
const Code936 kDifferentInTheBrowser[] = {
    {"euro sign's second code", "\xA2\xE3", u"\uE76C"},
    {"ideographic space's second code", "\xA3\xA0", u"\uE5E5"},
    {"vertical comma", "\xA6\xD9", u"\uE78D"},
    {"vertical ellipsis", "\xA6\xF3", u"\uE796"},
    {"m with acute", "\xA8\xBC", u"\uE7C7"},
    {"n with grave", "\xA8\xBF", u"\uE7C8"},
    {"ideographic description character", "\xA9\x8A", u"\uE7E8"},
    {"CJK radical", "\xFE\x50", u"\uE815"},
    {"CJK ideograph of GB 18030-2022", "\xFE\x59", u"\uE81E"},
    {"last of the row", "\xFE\xA0", u"\uE864"},
    {"lone byte 0xFF", "\xFF", u"\uF8F5"},
};

TEST(WebTextCodecTest, CodePage936MappingStandsWhereTheBrowserDiffers) {
  const runtime::web::TextCodec codec;
  ASSERT_TRUE(codec.Ready().ok());
  for (const Code936& code : kDifferentInTheBrowser) {
    SCOPED_TRACE(code.what);
    EXPECT_EQ(codec.FromGbk(code.gbk), code.text);
    EXPECT_EQ(codec.ToGbk(code.text), code.gbk);
  }
}

TEST(WebTextCodecTest, TheBrowsersDecoderServesTheRestOfGbk) {
  const runtime::web::TextCodec codec;
  // 你好, a full-width colon, the euro sign's one-byte code, which encodes it.
  EXPECT_EQ(codec.FromGbk("\xC4\xE3\xBA\xC3\xA3\xBA\x80"), u"你好：€");
  EXPECT_EQ(codec.ToGbk(u"你好：€"), "\xC4\xE3\xBA\xC3\xA3\xBA\x80");
  // The browser's four-byte GB 18030 sequences are no GBK: each lead byte is a replacement.
  EXPECT_EQ(codec.FromGbk("\x81\x30\x81\x30"), u"\uFFFD0\uFFFD0");
  // A lead byte at the end, or before a byte that is no trail byte.
  EXPECT_EQ(codec.FromGbk("a\xC4"), u"a\uFFFD");
  EXPECT_EQ(codec.FromGbk("\xC4\x7F"), u"\uFFFD\x7F");
  // Characters without a GBK form, one "?" each, a pair of surrogates as one character.
  EXPECT_EQ(codec.ToGbk(u"a\U0001F600\u05E9b"), "a??b");
}

// clang-format off
// The page's parser reads `html` as one element, without children of its own, whose text and
// title attribute are both `text`.
EM_JS(int, ParsesAsText, (const char* html, const char16_t* text, int length), {
  const template = document.createElement("template");
  template.innerHTML = UTF8ToString(html);
  const expected = String.fromCharCode.apply(null, HEAPU16.subarray(text >> 1, (text >> 1) + length));
  const element = template.content.firstElementChild;
  return template.content.childNodes.length === 1 && element.childElementCount === 0 &&
         element.attributes.length === 1 && element.textContent === expected &&
         element.getAttribute("title") === expected;
});
// clang-format on

// Captions, names and contents go into the window's markup (the page's and the binding's) as
// text: the characters of markup and references stay characters.
TEST(WebMarkupTest, TextsStayTextInTheMarkup) {
  for (const std::u16string text :
       {u"plain", u"<b>bold</b>", u"</b><i>", u"a & b &amp; c", u"say \"hi\" 'there'",
        u"non\u00A0breaking", u"\u4F60\u597D \U0001F600", u""}) {
    const std::string html = "<b title=\"" + runtime::web::EscapeAttribute(text) + "\">" +
                             runtime::web::EscapeText(text) + "</b>";
    EXPECT_TRUE(ParsesAsText(html.c_str(), text.data(), static_cast<int>(text.size()))) << html;
  }
}

}  // namespace
