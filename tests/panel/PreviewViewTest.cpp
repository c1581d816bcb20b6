// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/Localisation.h"
#include "panel/PreviewWindowWorld.h"

#include <QBuffer>
#include <QImage>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QTemporaryDir>

using namespace vellumry;

namespace {

using PreviewViewTest = PreviewWindowWorld;

QByteArray png(QSize size, Qt::GlobalColor color = Qt::red) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

/// Refuses everything, and remembers that it was asked.
class NoNetwork : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager* create(QObject*) override {
        ++asked;
        return nullptr;
    }
    int asked = 0;
};

QQuickItem* textItem(QQuickItem* item, const QString& beginning) {
    if (item->isVisible() && item->inherits("QQuickText") && item->property("text").toString().startsWith(beginning))
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = textItem(child, beginning))
            return found;
    }
    return nullptr;
}

int textItems(const QQuickItem* item) {
    int count = item->inherits("QQuickText") ? 1 : 0;
    for (const QQuickItem* child : item->childItems())
        count += textItems(child);
    return count;
}

} // namespace

TEST_F(PreviewViewTest, ATextIsShownInFullWithWhereItCameFrom) {
    addText("first line\nsecond line");
    open();
    layOut();
    EXPECT_TRUE(shown().contains(QStringLiteral("first line\nsecond line")));
    EXPECT_TRUE(shown().contains(QString::fromUtf8("Copied from an unknown app · 22 characters")));
}

TEST_F(PreviewViewTest, ItFollowsTheSelection) {
    addText("older");
    addText("newer");
    open();
    press(Qt::Key_Down);
    layOut();
    EXPECT_TRUE(shown().contains(QStringLiteral("older")));
    EXPECT_FALSE(shown().contains(QStringLiteral("newer")));
}

TEST_F(PreviewViewTest, TextOfATerminalIsDrawnInAFixedWidthFontAndTheSameTextOfAnotherProgramIsNot) {
    for (const char* source : {"org.kde.konsole", "com.jetbrains.clion", "org.gnome.gedit"}) {
        ClipDraft draft = drafts::text(QStringLiteral("ls -l ") + QLatin1String(source));
        draft.sourceBundleID = QString::fromLatin1(source);
        add(std::move(draft));
    }
    open();
    const auto family = [this](const char* source) {
        layOut();
        const QQuickItem* item = textItem(pane(), QStringLiteral("ls -l ") + QLatin1String(source));
        return item ? item->property("font").value<QFont>().family() : QString();
    };
    const QString proportional = family("org.gnome.gedit");
    press(Qt::Key_Down);
    const QString fixed = family("com.jetbrains.clion");
    press(Qt::Key_Down);
    EXPECT_NE(fixed, proportional);
    EXPECT_EQ(family("org.kde.konsole"), fixed);
}

TEST_F(PreviewViewTest, AVeryLongTextIsThereAtOnceAndOnlyWhatIsInSightIsLaidOut) {
    const QByteArray line = "All work and no play makes a dull line of text.\n";
    const QByteArray text = line.repeated(200'000) + "the very end";
    add(drafts::text(QString::fromUtf8(text)));
    open();
    layOut();
    EXPECT_FALSE(textItem(pane(), QStringLiteral("All work")) == nullptr);
    ASSERT_TRUE(eventually([&] { return preview().content().details.contains(QStringLiteral("9600012")); }));
    EXPECT_LT(textItems(child("text")), 40);
    QMetaObject::invokeMethod(child("text"), "positionViewAtEnd");
    layOut();
    EXPECT_TRUE(shown().last().endsWith(QStringLiteral("the very end")) ||
                shown().filter(QStringLiteral("the very end")).size() == 1);
    EXPECT_LT(textItems(child("text")), 40);
}

TEST_F(PreviewViewTest, MarkupIsShownAsItStandsAndNothingIsFetched) {
    NoNetwork network;
    views.engine().setNetworkAccessManagerFactory(&network);
    const QString markup = QStringLiteral("<b>bold</b><img src=\"http://example.org/seen.png\">");
    add(drafts::text(markup));
    addOfKind(ClipKind::link, "https://user:word@example.org/a?b=<img src='http://example.org/2.png'>");
    open();
    layOut();
    EXPECT_TRUE(shown().contains(QStringLiteral("example.org")));
    EXPECT_EQ(shown().filter(QStringLiteral("https://user:word@example.org/a?b=<img")).size(), 1);
    press(Qt::Key_Down);
    layOut();
    EXPECT_TRUE(shown().contains(markup));
    EXPECT_EQ(network.asked, 0);
    views.engine().setNetworkAccessManagerFactory(nullptr);
}

TEST_F(PreviewViewTest, APictureIsOpenedAtTheSizeThereIsAndNeverShownLarger) {
    codec.picture = png(QSize(60, 40));
    add(drafts::image(QByteArray("a picture")));
    open();
    layOut();
    ASSERT_TRUE(eventually([this] { return preview().pictureWidth() == 60; }));
    layOut();
    const QQuickItem* picture = child("picture");
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(picture->size(), QSizeF(60, 40));
    ASSERT_FALSE(codec.previews.empty());
    EXPECT_EQ(codec.previews.back().image, QByteArray("a picture"));
    EXPECT_LE(codec.previews.back().thumbnailPixels, int(pane()->width()));
}

TEST_F(PreviewViewTest, APictureThatIsTooTallIsFittedIntoItsRoom) {
    codec.picture = png(QSize(100, 2'000));
    add(drafts::image(QByteArray("a picture")));
    open();
    layOut();
    ASSERT_TRUE(eventually([this] { return preview().pictureHeight() > 0; }));
    EXPECT_LT(preview().pictureHeight(), int(pane()->height()));
    EXPECT_NEAR(preview().pictureWidth(), preview().pictureHeight() / 20.0, 1.0);
}

TEST_F(PreviewViewTest, APictureThatCannotBeOpenedShowsASymbol) {
    ClipDraft draft = drafts::image(QByteArray("no picture"));
    draft.thumbnail.reset();
    add(std::move(draft));
    open();
    layOut();
    EXPECT_TRUE(eventually([this] { return preview().hasNoPicture(); }));
    EXPECT_TRUE(preview().picture().isEmpty());
}

TEST_F(PreviewViewTest, TheWordsOfAPictureStandBelowItOnceTheyAreRead) {
    const ClipRef clip = add(drafts::image(QByteArray("png")));
    beingRead.insert(clip->id);
    open();
    layOut();
    EXPECT_TRUE(shown().contains(localised("Reading the text in this image…")));
    beingRead.clear();
    awaited(store.setImageText(clip->id, QStringLiteral("the words"), true));
    layOut();
    EXPECT_FALSE(shown().contains(localised("Reading the text in this image…")));
    EXPECT_TRUE(shown().contains(localised("Text in image")));
    EXPECT_TRUE(shown().contains(QStringLiteral("the words")));
}

TEST_F(PreviewViewTest, TheWordsInAPictureFileAreReadWhenTheUserSaysSo) {
    const ClipRef clip = add(drafts::files({QStringLiteral("/a/b.png")}));
    open();
    press(localised("Read text in this image"));
    EXPECT_TRUE(beingRead.contains(clip->id));
    EXPECT_TRUE(shown().contains(localised("Reading the text in this image…")));
    EXPECT_FALSE(shown().contains(localised("Read text in this image")));
}

TEST_F(PreviewViewTest, AColourIsShownAndWrittenInEachWayOnce) {
    addOfKind(ClipKind::color, "#3F7FD9");
    open();
    layOut();
    EXPECT_EQ(child("swatch")->property("color").value<QColor>(), QColor(0x3f, 0x7f, 0xd9));
    EXPECT_EQ(preview().notations(), (QStringList{QStringLiteral("#3F7FD9"), QStringLiteral("rgb(63, 127, 217)"),
                                                  QStringLiteral("hsl(215, 67%, 55%)")}));
    EXPECT_TRUE(shown().contains(QStringLiteral("hsl(215, 67%, 55%)")));
}

TEST_F(PreviewViewTest, FilesSayHowLargeTheyAreAndWhatBecameOfThem) {
    const QTemporaryDir folder;
    const QString letter = folder.filePath(QStringLiteral("letter.odt"));
    QFile file(letter);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(QByteArray(1'500, 'x')) == 1'500);
    file.close();
    const QString gone = folder.filePath(QStringLiteral("gone.odt"));
    fileStatuses.insert(gone, FileStatus::missing());
    add(drafts::files({letter, gone, folder.path()}));
    open();
    ASSERT_TRUE(eventually([this] { return !preview().content().entries.front().size.isEmpty(); }));
    layOut();
    const auto& entries = preview().content().entries;
    EXPECT_TRUE(shown().contains(QStringLiteral("1.5 kB")));
    EXPECT_TRUE(shown().contains(localised("Deleted")));
    EXPECT_TRUE(entries[1].size.isEmpty());
    EXPECT_EQ(entries[2].symbol, QStringLiteral("folder"));
    EXPECT_EQ(shown().filter(QStringLiteral("Vellumry keeps a link to files you copy")).size(), 1);
}

TEST_F(PreviewViewTest, ASecretIsNeverShownAndItsTimeRunsOnlyWhileItIsSeen) {
    ClipDraft secret = drafts::image(QByteArray("secret picture"));
    secret.isSensitive = true;
    secret.title = QStringLiteral("correct horse");
    add(std::move(secret));
    addText("no secret");
    open();
    EXPECT_FALSE(preview().isCounting());
    press(Qt::Key_Down);
    layOut();
    EXPECT_TRUE(shown().contains(QString::fromUtf8("Sensitive · deletes itself")));
    EXPECT_EQ(shown().filter(QStringLiteral("Hidden. Deletes itself in")).size(), 1);
    EXPECT_TRUE(shown().filter(QStringLiteral("correct horse")).isEmpty());
    EXPECT_TRUE(codec.previews.empty());
    EXPECT_TRUE(preview().isCounting());
    const QString before = preview().countdown();
    EXPECT_TRUE(eventually([&] { return preview().countdown() != before; }));
    panel.hide();
    EXPECT_FALSE(preview().isCounting());
}

TEST_F(PreviewViewTest, OfSeveralItShowsTheFirstFewAndCountsTheRest) {
    for (int count = 0; count < 11; ++count)
        addText(qPrintable(QStringLiteral("text %1").arg(count)));
    open();
    for (int count = 0; count < 10; ++count)
        press(Qt::Key_Down, Qt::ShiftModifier);
    layOut();
    EXPECT_TRUE(shown().contains(localised("%n clips selected", 11)));
    EXPECT_TRUE(shown().contains(localised("%n more", 3)));
    EXPECT_TRUE(shown().contains(QStringLiteral("text 10")));
    EXPECT_FALSE(shown().contains(QStringLiteral("text 2")));
}

TEST_F(PreviewViewTest, AHiddenPanelHoldsNothingOfWhatItShowed) {
    codec.picture = png(QSize(60, 40));
    addText("words");
    add(drafts::image(QByteArray("a picture")));
    open();
    layOut();
    ASSERT_TRUE(eventually([this] { return preview().pictureWidth() == 60; }));
    press(Qt::Key_Down);
    EXPECT_EQ(preview().lines()->rowCount(), 1);
    panel.hide();
    EXPECT_EQ(preview().content(), PreviewContent());
    EXPECT_EQ(preview().lines()->rowCount(), 0);
    EXPECT_EQ(preview().pictureWidth(), 0);
    EXPECT_EQ(preview().buttons()->rowCount(), 0);
    panel.show();
    EXPECT_EQ(preview().content().body, PreviewContent::Body::image);
}

TEST_F(PreviewViewTest, WithoutRowsThereIsNone) {
    addText("apple");
    open();
    for (int count = 0; count < 3; ++count)
        press(Qt::Key_Z);
    EXPECT_FALSE(pane()->isVisible());
    EXPECT_EQ(preview().content(), PreviewContent());
}

TEST_F(PreviewViewTest, TheWheelScrollsTheTextAndLeavesTheListAlone) {
    addText(QByteArray("a line\n").repeated(200).constData());
    open();
    layOut();
    const QQuickItem* text = child("text");
    const QPointF place = text->mapToScene(QPointF(text->width() / 2, 40));
    QWheelEvent wheel(place, view()->mapToGlobal(place), {}, QPoint(0, -120), {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view(), &wheel);
    EXPECT_GT(text->property("contentY").toReal(), 20);
}
