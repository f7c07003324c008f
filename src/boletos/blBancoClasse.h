#pragma once

#include <QString>
#include <QStringList>

namespace plant::boletos {

class TblTitulo;
class TblCobranca;

// The operations a bank class publishes, found by their names.
enum class OperacaoBanco {
    GetNomeBanco,
    CalcularDigitoNossoNumero,
    GetCampoLivreCodigoBarra,
    FormatarBoleto,
    GerarRemessa,
    LerRetorno,
    DataJuliano
};

// The published name of an operation.
QString NomeOperacao(OperacaoBanco operacao);

// Everything that differs between banks. One class per bank, named "TblBanco" + its 3-digit
// code; instances hold nothing but the code and live for one call.
class TblBancoClasse {
public:
    explicit TblBancoClasse(QString codigo) : codigo_(std::move(codigo)) {}
    virtual ~TblBancoClasse() = default;
    TblBancoClasse(const TblBancoClasse&) = delete;
    TblBancoClasse& operator=(const TblBancoClasse&) = delete;

    // The bank's own 3-digit code.
    const QString& Codigo() const { return codigo_; }
    // Whether the class publishes the operation. Every bank publishes the first six.
    virtual bool Publica(OperacaoBanco operacao) const { return operacao != OperacaoBanco::DataJuliano; }

    virtual QString GetNomeBanco() const = 0;
    virtual QString CalcularDigitoNossoNumero(const TblTitulo& ATitulo) const = 0;
    // The 25-digit free field of the bar code (positions 20-44).
    virtual QString GetCampoLivreCodigoBarra(const TblTitulo& ATitulo) const = 0;
    // Rewrites the slip boxes the bank changes; the others stay as the slip filled them.
    virtual void FormatarBoleto(const TblTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                QString& ANossoNumero, QString& ACarteira, QString& AEspecieDocumento,
                                QString& AUsoBanco) const = 0;
    // Appends the remittance lines; True when the file is to be saved. Banks without remittance
    // files refuse with a message naming their code and name.
    virtual bool GerarRemessa(TblCobranca& ACobranca, QStringList& Remessa) const;
    // Reads the lines of a return file into the collection's titles. Banks without return files
    // refuse with a message naming their code and name.
    virtual bool LerRetorno(TblCobranca& ACobranca, const QStringList& Retorno) const;
    // Published by bank 399 only.
    virtual int DataJuliano(double DT) const;

private:
    QString codigo_;
};

} // namespace plant::boletos
