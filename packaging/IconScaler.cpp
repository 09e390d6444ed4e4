// Draws the program icon at a desktop icon size: the picture is enlarged
// nearest-neighbour so that its pixels stay crisp at every size.
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

int Fail(const char* what, const char* path)
{
    std::fprintf(stderr, "orbidan_iconscaler: %s %s\n", what, path);
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: orbidan_iconscaler <picture> <size> <png>\n");
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) return Fail("cannot read", argv[1]);
    const int size = QString::fromLocal8Bit(argv[2]).toInt();
    if (size <= 0) return Fail("bad size", argv[2]);
    const QImage icon = picture.convertToFormat(QImage::Format_ARGB32)
                            .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!icon.save(QString::fromLocal8Bit(argv[3]), "PNG")) return Fail("cannot write", argv[3]);
    return 0;
}
