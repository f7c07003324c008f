/*
 * Builds a slip form as a banded report from a layout and hands out its elements by name and type.
 * The constructor stores the layout, lays out the report, indexes the items of the sections by
 * name and hooks the compensation band. The typed lookups raise EListError for a missing name,
 * while Elemento returns null. The indexed pointers belong to the bands of the report, so they
 * live as long as the form.
 */
#include "boletos/blBoleto5.h"

#include "boletos/blCobranca.h"

namespace plant::boletos {

using namespace platform::banded;

namespace {

const QString kBandaCompensacao = QStringLiteral("bandDetalhe");

template <class T>
T& doTipo(Printable* item, const QString& nome) {
    // A dynamic_cast of a null pointer is null, so a missing name and an element of another type
    // end in the same error.
    if (auto* certo = dynamic_cast<T*>(item))
        return *certo;
    throw EListError(QStringLiteral("O boleto não tem o elemento %1").arg(nome));
}

} // namespace

TBoleto::TBoleto() : TBoleto(LayoutBoletoPadrao()) {}

TBoleto::TBoleto(LayoutBoleto layout) : layout_(std::move(layout)) {
    montar();
}

TBoleto::~TBoleto() = default;

void TBoleto::montar() {
    ConfigurarPaginaBoleto(relatorio_);
    MontarLayoutBoleto(relatorio_, layout_);
    // The bands exist only after MontarLayoutBoleto. Rule names restart in each band, so regua1
    // ends up as the last section's line.
    for (const SecaoBoleto& secao : layout_.secoes)
        for (const auto& item : relatorio_.FindBand(secao.banda)->Items())
            elementos_.insert(item->Name(), item.get());
    // The callback holds this, so the form must stay at its address.
    if (Band* compensacao = relatorio_.FindBand(kBandaCompensacao))
        compensacao->beforePrint = [this](Band& banda, bool& imprime) {
            bandDetalheBeforePrint(banda, imprime);
        };
}

Band& TBoleto::Banda(const QString& nome) const {
    if (Band* banda = relatorio_.FindBand(nome))
        return *banda;
    throw EListError(QStringLiteral("O boleto não tem a seção %1").arg(nome));
}

Printable* TBoleto::Elemento(const QString& nome) const {
    return elementos_.value(nome, nullptr);
}

Label& TBoleto::Rotulo(const QString& nome) const {
    return doTipo<Label>(Elemento(nome), nome);
}

Memo& TBoleto::Memo(const QString& nome) const {
    // Qualified because the plain name Memo means this method here.
    return doTipo<platform::banded::Memo>(Elemento(nome), nome);
}

Image& TBoleto::Imagem(const QString& nome) const {
    return doTipo<Image>(Elemento(nome), nome);
}

BarrasBoleto& TBoleto::Barras(const QString& nome) const {
    return doTipo<BarrasBoleto>(Elemento(nome), nome);
}

std::vector<Image*> TBoleto::Logos() const {
    std::vector<Image*> logos;
    for (const SecaoBoleto& secao : layout_.secoes)
        for (const ElementoBoleto& elemento : secao.elementos)
            if (elemento.tipo == TipoElemento::Logo || elemento.tipo == TipoElemento::LogoEsticado ||
                elemento.tipo == TipoElemento::LogoTamanhoProprio)
                logos.push_back(&Imagem(QString::fromUtf16(elemento.nome)));
    return logos;
}

void TBoleto::bandDetalheBeforePrint(Band& Sender, bool&) {
    // The bars are placed from the pattern every time the band prints: nothing is cached.
    (void)Sender;
}

} // namespace plant::boletos
