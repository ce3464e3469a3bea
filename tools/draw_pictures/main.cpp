// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture of the lab window and writes it into the folder given on the command line:
//     QT_QPA_PLATFORM=offscreen draw_pictures <assets-dir>
// Each picture is written at the scale 1 as "<name>.png" and at 2 as "<name>@2x.png" for displays
// scaled above 1. The pictures with words are drawn in every language of words/: the Russian ones
// beside the others, those of another language into i18n/<code>/. The window icon is also drawn
// in the sizes a desktop asks for, into hicolor/, in those of the web page's manifest, into web/,
// and as icon.ico.
//
// zopflipng (Debian's zopfli) compresses each PNG file anew, the same pixels in about a third
// fewer bytes than Qt writes them: less for a web page to download and for the lab to carry. It
// is slow, so a picture whose pixels are those of the file already there leaves that file as it
// is, and only what changed is written and compressed.

#include "icon.h"
#include "pictures.h"
#include "pixels.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTextStream>
#include <algorithm>
#include <array>

namespace {

struct Picture {
    const char* name; // of the file, without ".png"
    QImage (*draw)(int scale);
};

constexpr std::array kPictures = {
    Picture{"disk", drawDisk},
    Picture{"lamp", drawLamp},
    Picture{"block_upper", drawUpperBlock},
    Picture{"block_lower", drawLowerBlock},
    Picture{"thumb", drawThumb},
    Picture{"scale_angle", drawAngleScale},
    Picture{"scale_index", drawIndexScale},
    Picture{"glyph_alpha", drawGlyphAlpha},
    Picture{"glyph_beta", drawGlyphBeta},
    Picture{"photo", drawPhoto},
    Picture{"icon", drawIcon},
};

// An opaque picture of at most 256 colours is stored with a palette: the same pixels, and
// far less for the lab to inflate when it starts.
QImage forStorage(const QImage& picture) {
    if (picture.hasAlphaChannel())
        return picture;
    QSet<QRgb> colors;
    for (int y = 0; y < picture.height() && colors.size() <= 256; ++y)
        for (int x = 0; x < picture.width() && colors.size() <= 256; ++x)
            colors.insert(picture.pixel(x, y));
    if (colors.size() > 256)
        return picture;
    QList<QRgb> palette(colors.begin(), colors.end());
    std::sort(palette.begin(), palette.end());
    return picture.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    addCarriedFonts();
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: draw_pictures <assets-dir>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists()) {
        err << "no such folder: " << folder.path() << '\n';
        return 1;
    }
    const QString zopflipng = QStandardPaths::findExecutable(QStringLiteral("zopflipng"));
    if (zopflipng.isEmpty()) {
        err << "zopflipng is missing: install Debian's zopfli\n";
        return 1;
    }
    const auto save = [&](const QImage& image, const QString& path) {
        // zopflipng stores a transparent pixel as transparent black, whatever its colour was.
        const auto pixels = [](const QImage& picture) {
            return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        if (const QImage stored(path); !stored.isNull() && pixels(stored) == pixels(image))
            return true;
        if (!forStorage(image).save(path, "PNG")) {
            err << "cannot write " << path << '\n';
            return false;
        }
        QProcess compress;
        compress.setStandardOutputFile(QProcess::nullDevice());
        compress.start(zopflipng, {QStringLiteral("-y"), path, path});
        if (compress.waitForFinished(-1) && compress.exitStatus() == QProcess::NormalExit &&
            compress.exitCode() == 0)
            return true;
        err << "zopflipng could not compress " << path << '\n';
        return false;
    };
    const auto makeFolder = [&](const QString& path) {
        if (folder.mkpath(path))
            return true;
        err << "cannot make " << folder.filePath(path) << '\n';
        return false;
    };
    for (const Picture& picture : kPictures) {
        const QString name = QString::fromLatin1(picture.name);
        if (!save(picture.draw(1), folder.filePath(name + ".png")) ||
            !save(picture.draw(2), folder.filePath(name + "@2x.png")))
            return 1;
    }
    const PictureWords source = readPictureWords(kSourceLanguage);
    for (const QString& language : pictureLanguages()) {
        const PictureWords words = readPictureWords(language);
        const QString into = language == kSourceLanguage ? "." : "i18n/" + language;
        if (!makeFolder(into))
            return 1;
        const QDir languageFolder(folder.filePath(into));
        for (const int scale : {1, 2}) {
            const QString suffix = scale == 1 ? ".png" : "@2x.png";
            if (!save(drawTitle(words, source, scale), languageFolder.filePath("title" + suffix)) ||
                !save(drawProcedure(words, scale), languageFolder.filePath("procedure" + suffix)))
                return 1;
        }
    }
    // The icon in the desktop's sizes and in the web page manifest's.
    if (!makeFolder("hicolor") || !makeFolder("web"))
        return 1;
    for (const int side : kDesktopIconSizes) {
        if (!save(drawIconOfSide(side), folder.filePath(QString("hicolor/%1x%1.png").arg(side))))
            return 1;
    }
    for (const int side : kWebIconSizes) {
        if (!save(drawIconOfSide(side), folder.filePath(QString("web/icon-%1.png").arg(side))))
            return 1;
    }
    QFile ico(folder.filePath("icon.ico"));
    if (!ico.open(QIODevice::WriteOnly) || ico.write(icoFile(drawIcon(1))) < 0) {
        err << "cannot write " << ico.fileName() << '\n';
        return 1;
    }
    return 0;
}
