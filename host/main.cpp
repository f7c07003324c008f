// Demo host: plays the part of the plant ERP. It loads the library at run time, as the ERP
// does, and reports what it did. Without a display it runs offscreen and ends by itself.
#include <dlfcn.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

namespace {

QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("plant_demo_host");

    QCommandLineParser parser;
    parser.setApplicationDescription("Demo host of the plant extension library");
    parser.addHelpOption();
    QCommandLineOption libraryOption("library", "Path of the library to load.", "path", PLANT_LIBRARY_PATH);
    parser.addOption(libraryOption);
    parser.process(app);

    const QByteArray path = parser.value(libraryOption).toLocal8Bit();
    out() << "host: loading " << path << Qt::endl;
    void* handle = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        out() << "host: the library did not load: " << dlerror() << Qt::endl;
        return 1;
    }
    out() << "host: library is up (platform " << QApplication::platformName() << ")" << Qt::endl;
    dlclose(handle);
    out() << "host: library unloaded, done" << Qt::endl;
    return 0;
}
