/*
 * Builds contract objects from the model, attaches children through setObject and setObjects,
 * deletes the root and checks which objects went with it and in what order. Ownership passes to
 * the parent on attachment, so the lifetime tests delete just one root per object graph. Probe
 * objects write a tag to a log local to the test, and comparing the whole log catches an object
 * that is missed, freed twice or freed out of order. The later tests look at element state
 * instead: when an element counts as stored, and how enumeration, contract and array elements are
 * typed.
 */
#include "ModelLookup.h"
#include "platform/soap/Remotable.h"
#include "platform/soap/XSDateTime.h"
#include "platform/soap/XSDecimal.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace platform;
using namespace model_lookup;

namespace {

// The tag is written in the derived destructor, which runs before the TRemotable destructor. A
// parent's tag therefore stands in the log before the tags of the children that its base part
// releases.
class Probe : public TRemotable {
public:
    Probe(const QString& label, QStringList* log, QString tag)
        : TRemotable(elementClass(label)), log_(log), tag_(std::move(tag)) {}
    ~Probe() override { log_->append(tag_); }

private:
    // Not owned. The log has to outlive the probe, so the tests declare it before they create any
    // probes.
    QStringList* log_;
    QString tag_;
};

// The caller owns the returned object and must delete it, hold it in a unique_ptr or attach it to
// a parent.
TRemotable* make(const QString& label) {
    return TRemotable::create(elementClass(label));
}

// Fills every object element and every array of contracts, down to `depth` levels.
void fill(TRemotable* contract, int depth) {
    for (const auto& p : contract->elements()) {
        if (p.type.kind == ValueKind::Decimal)
            contract->setObject(p.name, new TXSDecimal);
        else if (p.type.kind == ValueKind::DateTime)
            contract->setObject(p.name, new TXSDateTime);
        // Decimals and date-times are set before this check, so they are present even at depth 0.
        // Only nested contracts stop here, which also ends the recursion for contracts that
        // contain their own type.
        if (depth == 0)
            continue;
        if (p.type.kind == ValueKind::Contract) {
            auto* child = TRemotable::create(static_cast<const ClassInfo*>(p.type.ref));
            fill(child, depth - 1);
            contract->setObject(p.name, child);
        } else if (p.type.kind == ValueKind::Array &&
                   static_cast<const ArrayInfo*>(p.type.ref)->itemType.kind == ValueKind::Contract) {
            // Both casts rely on the kind checks in the condition above: an Array element refers
            // to an ArrayInfo, and an item of kind Contract refers to a ClassInfo.
            const auto* item =
                static_cast<const ClassInfo*>(static_cast<const ArrayInfo*>(p.type.ref)->itemType.ref);
            QList<TRemotable*> items;
            for (int i = 0; i < 2; ++i) {
                items << TRemotable::create(item);
                fill(items.back(), depth - 1);
            }
            contract->setObjects(p.name, items);
        }
    }
}

// There is no expectation in the loop: the test passes when each delete returns. With depth 2 the
// root's children are filled with depth 1 and their children with depth 0, so the lowest level
// holds just decimals and date-times.
TEST(ContractLifecycle, EveryContractFilledTwoLevelsDeepIsDestroyedCleanly) {
    for (std::size_t i = 0; i < model().contracts.size(); ++i) {
        TRemotable* contract = TRemotable::create(types().elementClass(static_cast<int>(i)));
        fill(contract, 2);
        delete contract;
    }
}

// Regiao is attached first but Pais is expected first in the log, so the release order does not
// follow the order of the setter calls.
TEST(ContractLifecycle, LocalidadeFreesPaisThenRegiao) {
    QStringList log;
    auto* localidade = make(QStringLiteral("Localidade"));
    localidade->setObject(QStringLiteral("Regiao"),
                          new Probe(QStringLiteral("Regiao"), &log, QStringLiteral("Regiao")));
    localidade->setObject(QStringLiteral("Pais"),
                          new Probe(QStringLiteral("Pais"), &log, QStringLiteral("Pais")));
    localidade->setString(QStringLiteral("Descricao"), QStringLiteral("Chapecó"));
    delete localidade;
    EXPECT_EQ(log, (QStringList{"Pais", "Regiao"}));
}

TEST(ContractLifecycle, EnvelopeFreesItsPageWhichFreesItsItems) {
    QStringList log;
    auto* envelope = make(QStringLiteral("RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU"));
    auto* page = new Probe(QStringLiteral("PaginacaoOfCTepIzbOyUQ"), &log, QStringLiteral("page"));
    // The items belong to the page once attached, and they are expected to go in list order after
    // the page's own tag.
    page->setObjects(QStringLiteral("Itens"),
                     {new Probe(QStringLiteral("WebService.CTe.CTe"), &log, "cte1"),
                      new Probe(QStringLiteral("WebService.CTe.CTe"), &log, "cte2"),
                      new Probe(QStringLiteral("WebService.CTe.CTe"), &log, "cte3")});
    envelope->setObject(QStringLiteral("Objeto"), page);
    delete envelope;
    EXPECT_EQ(log, (QStringList{"page", "cte1", "cte2", "cte3"}));
}

TEST(ContractLifecycle, PlainArraysAreReleasedWithoutAWalk) {
    auto* envelope = make(QStringLiteral("RetornoOfArrayOfstringuHEDJ7Dj"));
    envelope->setStrings(QStringLiteral("Objeto"), {QStringLiteral("a"), QStringLiteral("b")});
    auto* page = make(QStringLiteral("PaginacaoOfint"));
    page->setIntegers(QStringLiteral("Itens"), {1, 2, 3});
    EXPECT_EQ(page->integers(QStringLiteral("Itens")).size(), 3);
    delete envelope;
    delete page;
}

TEST(ContractLifecycle, PartiesThatHoldEachOtherAreFreedOnce) {
    QStringList log;
    auto* pessoa = new Probe(QStringLiteral("Pessoa"), &log, QStringLiteral("Pessoa"));
    auto* dados = new Probe(QStringLiteral("DadosBancarios"), &log, QStringLiteral("DadosBancarios"));
    pessoa->setObject(QStringLiteral("DadosBancarios"), dados);
    // This closes a cycle: pessoa holds dados and dados holds pessoa. While pessoa is being
    // destroyed, dados is released and meets a pointer back to it; a second delete through that
    // pointer would break the two-entry log.
    dados->setObject(QStringLiteral("PortadorConta"), pessoa);
    delete pessoa;
    EXPECT_EQ(log, (QStringList{"Pessoa", "DadosBancarios"}));
}

TEST(ContractLifecycle, SelfReferencesAreFreedOnce) {
    QStringList log;
    auto* fronteira = new Probe(QStringLiteral("Fronteira"), &log, QStringLiteral("Fronteira"));
    fronteira->setObject(QStringLiteral("FronteiraOutroLado"), fronteira);
    delete fronteira;
    auto* veiculo = new Probe(QStringLiteral("Embarcador.Frota.Veiculo"), &log, QStringLiteral("Veiculo"));
    auto* reboque = new Probe(QStringLiteral("Embarcador.Frota.Veiculo"), &log, QStringLiteral("Reboque"));
    reboque->setObjects(QStringLiteral("Reboques"), {veiculo});
    // veiculo now sits in its own array and in that of reboque, so deleting it meets itself twice.
    // The log still expects one tag for each of the two, after the tag left by fronteira.
    veiculo->setObjects(QStringLiteral("Reboques"), {reboque, veiculo});
    delete veiculo;
    EXPECT_EQ(log, (QStringList{"Fronteira", "Veiculo", "Reboque"}));
}

TEST(ContractLifecycle, EnvelopeElementsMarkedSpecifiedByEmptyValues) {
    std::unique_ptr<TRemotable> envelope(make(QStringLiteral("RetornoOfboolean")));
    // Checked before any setter runs, so the true results below can come only from the
    // assignments.
    for (const char* name : {"CodigoMensagem", "DataRetorno", "Mensagem", "Objeto", "Status"})
        EXPECT_FALSE(envelope->isStored(QString::fromLatin1(name))) << name;
    // False, 0 and a null string are all assigned on purpose: it is the setter call that marks an
    // element as stored, not a value that differs from the default.
    envelope->setBoolean(QStringLiteral("Status"), false);
    envelope->setInteger(QStringLiteral("CodigoMensagem"), 0);
    envelope->setString(QStringLiteral("DataRetorno"), QString());
    EXPECT_TRUE(envelope->isStored(QStringLiteral("Status")));
    EXPECT_TRUE(envelope->isStored(QStringLiteral("CodigoMensagem")));
    EXPECT_TRUE(envelope->isStored(QStringLiteral("DataRetorno")));
    EXPECT_FALSE(envelope->isStored(QStringLiteral("Mensagem")));
    EXPECT_FALSE(envelope->isStored(QStringLiteral("Objeto")));
}

TEST(ContractLifecycle, BookingElementsAreAlwaysWritten) {
    std::unique_ptr<TRemotable> booking(make(QStringLiteral("Booking")));
    // Booking differs from the envelope above: its elements are stored with nothing assigned,
    // while isSpecified still reports false for them.
    for (const auto& e : booking->elements()) {
        EXPECT_TRUE(booking->isStored(e.name)) << e.name.toStdString();
        EXPECT_FALSE(booking->isSpecified(e.name)) << e.name.toStdString();
    }
    booking->setInteger(QStringLiteral("ModeOfTransport"), 2);
    EXPECT_EQ(booking->integer(QStringLiteral("ModeOfTransport")), 2);
}

TEST(ContractLifecycle, EnumerationAndContractOfOneXmlName) {
    std::unique_ptr<TRemotable> quantidade(make(QStringLiteral("QuantidadeCarga")));
    const auto& unidade = quantidade->element(QStringLiteral("Unidade"));
    const auto& unidadeMedida = quantidade->element(QStringLiteral("UnidadeMedida"));
    EXPECT_EQ(unidade.type.kind, ValueKind::Enumeration);
    EXPECT_EQ(unidadeMedida.type.kind, ValueKind::Contract);
    EXPECT_EQ(unidadeMedida.type.ref, typeClass(QStringLiteral("Embarcador.CTe.UnidadeMedida")));
    EXPECT_EQ(unidade.type.ref->name, QStringLiteral("UnidadeMedida2"));
    EXPECT_FALSE(quantidade->isStored(QStringLiteral("Unidade")));
    // Ordinal 0 is a real choice, not an unset state, so the element turns from not stored to
    // stored.
    quantidade->setEnumOrdinal(QStringLiteral("Unidade"), 0);
    EXPECT_TRUE(quantidade->isStored(QStringLiteral("Unidade")));
}

TEST(ContractLifecycle, WeekdaysOfALoadAreEnumerationItems) {
    std::unique_ptr<TRemotable> carga(make(QStringLiteral("CargaIntegracao")));
    const auto* array =
        static_cast<const ArrayInfo*>(carga->element(QStringLiteral("DiasRestricaoEntrega")).type.ref);
    // Asserted rather than expected, because the cast to EnumInfo below is valid only for this
    // kind.
    ASSERT_EQ(array->itemType.kind, ValueKind::Enumeration);
    const auto* dias = static_cast<const EnumInfo*>(array->itemType.ref);
    EXPECT_EQ(dias->name, QStringLiteral("DiaSemana"));
    // Items of an enumeration array are set and read back as plain integers, in the order given.
    carga->setIntegers(QStringLiteral("DiasRestricaoEntrega"), {1, 3});
    EXPECT_EQ(carga->integers(QStringLiteral("DiasRestricaoEntrega")), (QList<int>{1, 3}));
}

} // namespace
