#include "platform/ui/Led.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

using platform::TLed;

namespace {

const QColor kAceso(0x20, 0xd0, 0x20);
const QColor kApagado(0x30, 0x40, 0x30);

// The colour at the middle of the lamp as a paint of it shows it now.
QColor Centro(TLed& led) {
    return led.grab().toImage().pixelColor(9, 9);
}

} // namespace

TEST(Led, ThePaintShowsTheStateLastSetHoweverItWasReached) {
    QWidget janela;
    auto* led = new TLed(&janela, QStringLiteral("LedProduto"));
    janela.show();
    QApplication::processEvents();
    EXPECT_EQ(Centro(*led), kApagado);

    const struct {
        const char* name;
        std::vector<bool> passos;
        bool aceso;
    } casos[] = {
        {"switched on", {true}, true},
        {"on and off before a paint", {true, false}, false},
        {"off, on, off, on", {false, true, false, true}, true},
        {"set to what it shows", {false}, false},
    };
    for (const auto& caso : casos) {
        led->SetValue(false);
        QApplication::processEvents();
        for (const bool passo : caso.passos)
            led->SetValue(passo);
        EXPECT_EQ(led->Value(), caso.aceso) << caso.name;
        // Painted straight away, before any event ran.
        EXPECT_EQ(Centro(*led), caso.aceso ? kAceso : kApagado) << caso.name;
    }
    for (const auto& caso : casos) {
        led->SetValue(false);
        QApplication::processEvents();
        for (const bool passo : caso.passos)
            led->SetValue(passo);
        // Once the events ran, the look is the lamp's own, not waiting for a paint of it.
        QApplication::processEvents();
        EXPECT_TRUE(led->styleSheet().contains(caso.aceso ? kAceso.name() : kApagado.name())) << caso.name;
    }
}
