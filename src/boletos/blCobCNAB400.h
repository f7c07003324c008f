#pragma once

#include "boletos/blBancoClasse.h"
#include "boletos/blRegistroArquivo.h"

#include <QStringList>

namespace plant::boletos {

// The CNAB400 remittance writer and return reader that banks 341 and 653 share; only the bank's
// own code and name differ between them.
class TblBancoCNAB400 : public TblBancoClasse {
public:
    using TblBancoClasse::TblBancoClasse;
    // Always the CNAB400 layout, whatever the collection's layout says.
    bool GerarRemessa(TblCobranca& ACobranca, QStringList& Remessa) const override;
    bool LerRetorno(TblCobranca& ACobranca, const QStringList& Retorno) const override;
};

// The trailer of the CNAB400 remittances: "9", blanks, then the sequence number of titles + 2.
QString TrailerRemessa400(int quantidadeTitulos);

// Refuses a title of another bank in a CNAB400 remittance of Banco.
void VerificarBancoRemessa400(const TblBancoClasse& banco, const TblTitulo& titulo);

// A CNAB400 remittance of Banco: the header (written with the first title), one detail record a
// title of the bank, then the trailer.
template <size_t C, size_t D>
void MontarRemessa400(const TblBancoClasse& banco, const TblCobranca& cobranca,
                      const std::array<CampoRegistro<ContextoRegistro>, C>& cabecalho,
                      const std::array<CampoRegistro<ContextoRegistro>, D>& detalhe, QStringList& remessa) {
    constexpr int tamanho = 400;
    remessa.clear();
    const TblTituloList& titulos = cobranca.Titulos();
    remessa << MontarRegistro(cabecalho, ContextoRegistro{&cobranca, &titulos.Items(0), 0}, tamanho);
    for (int i = 0; i < titulos.Count(); ++i) {
        const TblTitulo& titulo = titulos.Items(i);
        VerificarBancoRemessa400(banco, titulo);
        remessa << MontarRegistro(detalhe, ContextoRegistro{&cobranca, &titulo, i}, tamanho);
    }
    remessa << TrailerRemessa400(titulos.Count());
}

} // namespace plant::boletos
