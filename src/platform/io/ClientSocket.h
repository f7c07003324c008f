#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QTcpSocket;

namespace platform {

// A non-blocking TCP client on QTcpSocket. Connecting, reading and closing never block; the
// events run on the UI thread, each guarded by the application's exception handler:
//   OnConnect and then OnWrite when the connection is up (the socket can be written),
//   OnRead when text arrived (read it with ReceiveText); never while an OnRead of the same
//   socket is still running. A handler may run a nested event loop (a modal box, a wait):
//   what arrives meanwhile is announced by another OnRead once the handler returns, as long
//   as the handler reads what it is given,
//   OnDisconnect when the peer closed the connection in order,
//   OnError with the Winsock number of a failure (refused, reset by the peer, host not
//   found...); the socket is inactive by then.
// Host (a name) wins over Address (a numeric address) when both are set.
class ClientSocket : public QObject {
    Q_OBJECT
public:
    explicit ClientSocket(QObject* parent = nullptr);
    ~ClientSocket() override;

    QString Host;
    QString Address;
    int Port = 0;

    bool Active() const;
    void SetActive(bool active);
    // Starts connecting; the outcome arrives as OnConnect or OnError.
    void Open();
    // Closes at once, without events.
    void Close();
    bool Connected() const;

    // The text received so far, read as ANSI.
    QString ReceiveText();
    // Sends Text as ANSI bytes; the number of bytes queued.
    int SendText(const QString& text);
    // The local numeric address of the connection (empty when not connected).
    QString LocalAddress() const;
    QString RemoteAddress() const;

    std::function<void(ClientSocket&)> OnConnect;
    std::function<void(ClientSocket&)> OnWrite;
    std::function<void(ClientSocket&)> OnRead;
    std::function<void(ClientSocket&)> OnDisconnect;
    std::function<void(ClientSocket&, int errorCode)> OnError;

private:
    void onConnected();
    // What waits in the connection, looked at without taking it.
    enum class Pending { Nothing, Data, Closed, Failed };
    Pending peek(int& errorNumber) const;
    // Answers a notice of the socket that finds nothing to read; true when a byte came after
    // all (kept for ReceiveText).
    bool acknowledgeNotice();
    void onReadyRead();
    void onError();
    void fail(int code);
    void raise(const std::function<void(ClientSocket&)>& event);

    std::unique_ptr<QTcpSocket> socket_;
    QByteArray early_;     // bytes taken while answering a notice, not yet handed out
    bool reading_ = false; // an OnRead is running
    quint64 received_ = 0; // bytes handed out by ReceiveText
};

} // namespace platform
