#pragma once

#include "boletos/blCobrancaTipos.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <typeinfo>
#include <vector>

namespace plant::boletos {

class TblCobCodBar;
class TBoleto;
class TBoletoSemRegistro;
class TBoleto104;
class TBoleto021;

// Raised for an index outside a list.
class EListError : public platform::Exception {
public:
    using Exception::Exception;
};

// An address.
class TblEndereco {
public:
    void Assign(const TblEndereco& source);

    QString Rua, Numero, Complemento, Bairro, Cidade;
    QString EMail;
    TEstado Estado;
    TCEP CEP;
};

// The bank of an account: a 3-digit code kept normalised.
class TblBanco {
public:
    void Assign(const TblBanco& source);

    const QString& Codigo() const { return codigo_; }
    // Stores the value in 3 digits, zero-padded on the left; "000" (an empty value too) clears it.
    void setCodigo(const QString& value);
    // The check digit of the code; empty when there is no code.
    QString Digito() const;
    // The display name given by the bank class of the code.
    QString Nome() const;

private:
    QString codigo_;
};

class TblContaBancaria {
public:
    TblContaBancaria();
    // Copies the bank and the account fields; not the correspondent bank, CIP, ImprimirDigitoBoleto,
    // NossoNumeroRegraPadrao or BoletoResponsabilidade.
    void Assign(const TblContaBancaria& source);

    TblBanco& Banco() { return *banco_; }
    const TblBanco& Banco() const { return *banco_; }
    void setBanco(std::unique_ptr<TblBanco> banco);

    QString CodigoAgencia, DigitoAgencia, PostoAgencia;
    QString NumeroConta, DigitoConta;
    QString BancoCorrespondente, CodigoAgenciaCorrespondente, DigitoAgenciaCorrespondente;
    QString NumeroContaCorrespondente, DigitoContaCorrespondente;
    QString CIP;
    QString NomeCliente, TipoConta, UsoBanco, TipoContrato, NumeroContrato, DigitoContrato;
    int ImprimirDigitoBoleto = 0;
    int NossoNumeroRegraPadrao = 0;
    QString BoletoResponsabilidade;

private:
    std::unique_ptr<TblBanco> banco_;
};

// A person or company: payer, guarantor and base of the beneficiary.
class TblPessoa {
public:
    TblPessoa();
    virtual ~TblPessoa() = default;
    void Assign(const TblPessoa& source);

    TblEndereco& Endereco() { return *endereco_; }
    const TblEndereco& Endereco() const { return *endereco_; }
    void setEndereco(std::unique_ptr<TblEndereco> endereco);
    TblContaBancaria& ContaBancaria() { return *conta_; }
    const TblContaBancaria& ContaBancaria() const { return *conta_; }
    void setContaBancaria(std::unique_ptr<TblContaBancaria> conta);

    TTipoInscricao TipoInscricao = tiPessoaFisica;
    QString NumeroCPFCGC;
    QString Nome, RazaoSocial;
    QString EnderecoCedente;

private:
    std::unique_ptr<TblEndereco> endereco_;
    std::unique_ptr<TblContaBancaria> conta_;
};

// The beneficiary.
class TblCedente : public TblPessoa {
public:
    using TblPessoa::Assign;
    // The person's fields, then the agreement and beneficiary codes; not IdentificacaoEmpresa
    // or CodigoEmpresaBanco.
    void Assign(const TblCedente& source);

    QString CodigoConvenio;
    QString IdentificacaoEmpresa, CodigoEmpresaBanco;
    QString CodigoCedente, DigitoCodigoCedente;
    QString LinhaDigitavelRecibPagador;
    bool Cedente7posicoes = false;
};

// One title: a payment slip with its bar code.
class TblTitulo : public QObject {
public:
    explicit TblTitulo(QObject* owner = nullptr);
    ~TblTitulo() override;
    // Copies everything but DataJuliana and ChaveASBACE.
    void Assign(const TblTitulo& source);

    TblCedente& Cedente() { return *cedente_; }
    const TblCedente& Cedente() const { return *cedente_; }
    void setCedente(std::unique_ptr<TblCedente> cedente);
    TblPessoa& Sacado() { return *sacado_; }
    const TblPessoa& Sacado() const { return *sacado_; }
    void setSacado(std::unique_ptr<TblPessoa> sacado);
    TblPessoa& SacadoAvalista() { return *avalista_; }
    const TblPessoa& SacadoAvalista() const { return *avalista_; }
    void setSacadoAvalista(std::unique_ptr<TblPessoa> avalista);

    // The check digit of the nosso número as the title's bank computes it.
    QString DigitoNossoNumero() const;
    QString CalcularDigitoNossoNumero() const;
    // A new bar code on every read, owned by the caller. Sets ChaveASBACE.
    std::unique_ptr<TblCobCodBar> CodigoBarra();
    // The sum of three decimal texts, in the general number format.
    QString ModuloHsbc(const QString& Valor1, const QString& Valor2, const QString& Valor3) const;

    // Slip output, on the form of the title's bank: 399 without registration TBoletoSemRegistro,
    // 104 TBoleto104, 021 TBoleto021, any other TBoleto. The form lives for one call; an error of
    // the fill or the output frees it and reaches the caller.
    // Shows the slip in the modal preview.
    void Visualizar();
    // Prints the slip on the default printer; raises EInOutError when no printer is installed.
    void Imprimir();
    // Writes the slip as a PDF of one A4 page per prepared page into the library's private
    // temporary folder and returns its full path. Name: "Tit" + NossoNumero + NumeroDocumento +
    // the digits of the current date and time (short date format, a blank, long time format) +
    // ".pdf"; "/", "\\", ":" and control characters of the two title fields become "_". The
    // file is written whole or not at all; a later call in the same second replaces it.
    // Operacao's first character "I" also prints, "V" also previews; OrigemGeracao other than
    // exactly "A" switches the form to a printer whose name holds "PDF" first. MensagemInstrucao
    // is cleared and receives the lines of the payer receipt's instruction memo.
    QString GerarPDF(const QString& Operacao, const QString& OrigemGeracao, QStringList& MensagemInstrucao);
    // Page 1 of the standard form filled for the title, 1 bit per pixel at 96 pixels per inch
    // (794 x 1123); always the standard form, whatever the bank.
    QImage ImagemBoleto();
    // The lower part of ImagemBoleto: from left 35, top 720 to the right edge 762 and the bottom,
    // scaled onto the picture's width, height H - 719. The page is drawn at that scale rather
    // than its pixels stretched, so that the bar code still scans.
    QImage ImagemFichaCompensacao();

    // The fills of the slip forms, each on a newly made form; raise on the failures of the
    // nosso número, the bank classes and the bar code, leaving the form partly filled.
    void PrepararBoleto(TBoleto& ABoleto);
    void PrepararBoletoSemRegistro(TBoletoSemRegistro& ABoleto);
    void PrepararBoleto104(TBoleto104& ABoleto);
    void PrepararBoleto021(TBoleto021& ABoleto);

    TTipoOcorrencia TipoOcorrencia = toRemessaRegistrar;
    QString OcorrenciaOriginal;
    QString MotivoRejeicaoComando;
    QString LocalPagamento;
    QString SeuNumero, NossoNumero, NumeroDocumento, Carteira;
    TAceiteDocumento AceiteDocumento = adNao;
    TImprimeComprovanteEntrega ImprimeComprovanteEntrega = aNao;
    TImprimeFichaRegistro ImprimeFichaRegistro = tNao;
    TEspecieDocumento EspecieDocumento = edRecibo;
    platform::TDateTime DataProcessamento = 0, DataDocumento = 0, DataVencimento = 0, DataOcorrencia = 0,
                        DataCredito = 0, DataAbatimento = 0, DataDesconto = 0, DataMoraJuros = 0,
                        DataProtesto = 0, DataBaixa = 0;
    Currency ValorDocumento, ValorDespesaCobranca, ValorAbatimento, ValorDesconto, ValorMoraJuros, ValorIOF,
        ValorOutrasDespesas, ValorOutrosCreditos;
    QStringList Instrucoes;
    TEmissaoBoleto EmissaoBoleto = ebClienteEmite;
    Currency DescontoAbatimento;
    Currency ValorCobrado;
    QString Parcela;
    int TipoIdentificadorBoleto = 4;
    int CobrancaRegistrada = 1;
    QString DataJuliana;
    QString ChaveASBACE;
    int GeraObsevacaoPadraoVariaveis = 0;

private:
    std::unique_ptr<TblCedente> cedente_;
    std::unique_ptr<TblPessoa> sacado_;
    std::unique_ptr<TblPessoa> avalista_;
};

// The titles of a collection; the list owns them.
class TblTituloList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    // Raises EListError for an index outside 0..Count-1.
    TblTitulo& Items(int index) const;
    // Stores the given title itself; the replaced one is freed.
    void setItems(int index, std::unique_ptr<TblTitulo> titulo);
    // Appends a copy of the title (Assign) and returns its index; the caller keeps the original.
    int Add(const TblTitulo& titulo);
    // Stores the given title itself at Index (0..Count).
    void Insert(int index, std::unique_ptr<TblTitulo> titulo);
    // Removes and frees the title; answers its former index, -1 when absent.
    int Remove(const TblTitulo* titulo);
    int IndexOf(const TblTitulo* titulo) const;
    // The first index from StartAt whose title is exactly of class T (Exact) or of T or a class
    // derived from it; -1 when none.
    template <class T>
    int FindInstanceOf(bool exact, int startAt = 0) const {
        for (int i = std::max(startAt, 0); i < Count(); ++i) {
            TblTitulo* item = items_[static_cast<size_t>(i)].get();
            if (exact ? typeid(*item) == typeid(T) : dynamic_cast<T*>(item) != nullptr)
                return i;
        }
        return -1;
    }
    void Clear() { items_.clear(); }

private:
    void checkIndex(int index, int limit) const;

    std::vector<std::unique_ptr<TblTitulo>> items_;
};

// A collection of titles and the attributes of the file that carries them.
class TblCobranca : public QObject {
public:
    explicit TblCobranca(QObject* owner = nullptr);
    ~TblCobranca() override;

    TblTituloList& Titulos() { return *titulos_; }
    const TblTituloList& Titulos() const { return *titulos_; }
    void setTitulos(std::unique_ptr<TblTituloList> titulos);

    // Writes the remittance file NomeArquivo through the bank of the first title.
    bool GerarRemessa();
    // Reads the return file NomeArquivo into Titulos.
    bool LerRetorno();
    // A text report of the collection: the file's attributes, then for every title its occurrence,
    // numbers, dates, amounts, beneficiary, payer and instructions, one line each (the instructions
    // are one entry holding their line breaks). A new list on every call, the caller's to keep.
    // Dates in the short date format, amounts with "#,##0.00". The bank classes give the nosso
    // número's digit and the banks' names: their errors end the report and reach the caller.
    QStringList GerarRelatorio() const;
    // The same report, built anew on every read.
    QStringList Relatorio() const { return GerarRelatorio(); }

    QString NomeArquivo;
    int NumeroArquivo = 0;
    platform::TDateTime DataArquivo = 0;
    TLayoutArquivo LayoutArquivo = laCNAB400;
    TTipoMovimento TipoMovimento = tmRetorno;

private:
    std::unique_ptr<TblTituloList> titulos_;
};

} // namespace plant::boletos
