#pragma once

#include "boletos/blBancoClasse.h"

namespace plant::boletos {

// Bank 104, Caixa Econômica Federal: slip rules, CNAB240 and CNAB400 remittance and return files.
class TblBanco104 : public TblBancoClasse {
public:
    TblBanco104();
    QString GetNomeBanco() const override;
    QString CalcularDigitoNossoNumero(const TblTitulo& ATitulo) const override;
    QString GetCampoLivreCodigoBarra(const TblTitulo& ATitulo) const override;
    void FormatarBoleto(const TblTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override;
    // By the collection's layout: CNAB240, CNAB400, or nothing (False) for any other layout.
    bool GerarRemessa(TblCobranca& ACobranca, QStringList& Remessa) const override;
    // By the length of the first line: CNAB240 or CNAB400.
    bool LerRetorno(TblCobranca& ACobranca, const QStringList& Retorno) const override;

private:
    bool GerarRemessaCNAB240(TblCobranca& ACobranca, QStringList& Remessa) const;
    bool GerarRemessaCNAB400(TblCobranca& ACobranca, QStringList& Remessa) const;
    bool LerRetornoCNAB240(TblCobranca& ACobranca, const QStringList& Retorno) const;
    bool LerRetornoCNAB400(TblCobranca& ACobranca, const QStringList& Retorno) const;
};

} // namespace plant::boletos
