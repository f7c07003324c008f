#pragma once

#include "platform/base/DateTime.h"
#include "platform/base/Services.h"
#include "receiving/list/U_Recepcao_Produto.h"
#include "support/PlantDatabase.h"
#include "support/ScriptedModals.h"

#include <QString>
#include <memory>

// A plant with one company, its receiving parameters, entities, a carrier and a store, the
// clock fixed at noon of a known day; receivings are added by the tests.
struct RecepcaoFixture {
    static constexpr double kHoje = 46008; // 2025-12-17
    static double agora() { return kHoje + 0.5; }

    testsupport::PlantDatabase db;
    platform::ScopedService<platform::Clock> clock{std::make_unique<platform::FixedClock>(agora())};

    RecepcaoFixture();
    ~RecepcaoFixture();

    // A receiving header; the other columns null. Closed when encerramento is not 0.
    void recepcao(int id, const char* tipo, const char* tipoDocumento = "X", double encerramento = 0,
                  double fimProcesso = 0, int impresso = 0, const char* forma = "L");
    void parametro(const char* coluna, int valor);
    // A box of receiving 1 of a known product and destination and of no store (the product grid
    // groups by both), for the rule that a receiving with boxes names its store.
    void caixaSemAlmoxarifado();
    void exec(const QString& sql) { db.exec(sql); }
    QVariant valor(const QString& sql) { return db.value(sql); }

    // A list shown offscreen with its first filter values, not modal; the type by index.
    std::unique_ptr<plant::TF_Recepcao_Produto> lista(int tipo = 0);
    // The list's MainTable on the receiving Id.
    static void posiciona(plant::TF_Recepcao_Produto& l, int id);
};
