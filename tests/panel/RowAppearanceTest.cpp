// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/RowAppearance.h"

#include <gtest/gtest.h>

using namespace vellumry;

namespace {

Clip clipOf(ClipKind kind, const char* title) {
    Clip clip;
    clip.kind = kind;
    clip.title = QString::fromUtf8(title);
    return clip;
}

Clip sensitive(const char* title) {
    Clip clip = clipOf(ClipKind::text, title);
    clip.expiresAt = 100;
    return clip;
}

} // namespace

TEST(RowAppearance, ASensitiveClipNeverShowsItsText) {
    EXPECT_EQ(row::titleOf(sensitive("ghp_0123456789abcdefghijklmnopqrstuvwxyz")), QStringLiteral("Hidden"));
    EXPECT_EQ(row::symbolOf(sensitive("anything")), QStringLiteral("lock.fill"));
}

TEST(RowAppearance, ACardShowsItsLastFourDigits) {
    EXPECT_EQ(row::titleOf(sensitive("4111 1111 1111 1111")), QString::fromUtf8("Card •••• 1111"));
    EXPECT_EQ(row::titleOf(sensitive("4111 1111 1111 1112")), QStringLiteral("Hidden"));
}

TEST(RowAppearance, ATitleStandsInOneLine) {
    EXPECT_EQ(row::titleOf(clipOf(ClipKind::text, "one\ntwo")), QStringLiteral("one two"));
}

TEST(RowAppearance, SymbolsFollowTheKind) {
    EXPECT_EQ(row::symbolOf(clipOf(ClipKind::link, "x")), QStringLiteral("link"));
    Clip files = clipOf(ClipKind::file, "x");
    files.files = {{QStringLiteral("/a"), QStringLiteral("a"), std::nullopt}};
    EXPECT_EQ(row::symbolOf(files), QStringLiteral("doc"));
    files.files.push_back({QStringLiteral("/b"), QStringLiteral("b"), std::nullopt});
    EXPECT_EQ(row::symbolOf(files), QStringLiteral("doc.on.doc"));
}

TEST(RowAppearance, TextOfAnEditorForCodeHasItsOwnSymbol) {
    Clip clip = clipOf(ClipKind::text, "x");
    clip.sourceBundleID = QStringLiteral("com.jetbrains.pycharm");
    EXPECT_EQ(row::symbolOf(clip), QStringLiteral("chevron.left.forwardslash.chevron.right"));
    clip.kind = ClipKind::richText;
    EXPECT_EQ(row::symbolOf(clip), QStringLiteral("doc.richtext"));
}

TEST(RowAppearance, AColourShowsItself) {
    EXPECT_EQ(row::swatchOf(clipOf(ClipKind::color, "#3f7fd9")), QStringLiteral("#ff3f7fd9"));
    EXPECT_EQ(row::swatchOf(clipOf(ClipKind::color, "#3f7fd980")), QStringLiteral("#803f7fd9"));
    EXPECT_EQ(row::swatchOf(clipOf(ClipKind::color, "rgb(255, 0, 10)")), QStringLiteral("#ffff000a"));
    EXPECT_EQ(row::swatchOf(clipOf(ClipKind::color, "HSL(120, 100%, 50%)")), QStringLiteral("#ff00ff00"));
    EXPECT_EQ(row::swatchOf(clipOf(ClipKind::text, "#3f7fd9")), QString());
}

TEST(RowAppearance, WithoutAnApplicationItSaysSo) {
    EXPECT_EQ(row::sourceOf(clipOf(ClipKind::text, "x")), QStringLiteral("Unknown app"));
}
