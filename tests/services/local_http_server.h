/*
 * Lets a test play the remote side of an HTTP exchange. The constructor claims a port, Url gives
 * the address for the client, Start launches the thread, and Stop or the destructor ends it. On
 * that thread Serve takes a connection, parses it with Read, calls the handler and sends the
 * result with Write. The stop flag is atomic because the test's thread sets it while the server
 * thread reads it.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <functional>
#include <map>
#include <string>
#include <thread>

// A small HTTP/1.1 server on 127.0.0.1 and a free port, for the adapters' tests. Requests are
// answered one at a time on the server's thread by the handler, which may block; each
// connection is closed after its reply.
class LocalHttpServer {
  public:
    struct Request {
        std::string method, path, body;
        std::map<std::string, std::string> headers;  // names in lower case

        // The lookup is exact, so the name must be given in lower case, the form Read stores. An
        // absent header gives an empty string.
        std::string Header(const std::string& name) const {
            auto it = headers.find(name);
            return it == headers.end() ? "" : it->second;
        }
    };
    struct Response {
        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
    };
    using Handler = std::function<Response(const Request&)>;

    // Bound and listening at once (so a forked child can be given the URL); serving from Start.
    LocalHttpServer() {
        _listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The zeroed port asks the kernel for any free one, which getsockname reads back below.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_listen, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(_listen, 16);
        socklen_t length = sizeof address;
        ::getsockname(_listen, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
    }
    ~LocalHttpServer() { Stop(); }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    void Start(Handler handler) {
        // Stored before the thread exists, so Serve can use it without a lock.
        _handler = std::move(handler);
        _thread = std::thread([this] { Serve(); });
    }
    // Stops accepting; a handler still blocked must be released by the test first.
    void Stop() {
        // The order matters: the flag lets Serve leave its loop, the join waits for that, and only
        // then is the socket closed, so the thread never polls a closed descriptor. A second call,
        // such as the destructor's after an explicit Stop, finds nothing left to do.
        _stop = true;
        if (_thread.joinable()) _thread.join();
        if (_listen >= 0) ::close(_listen);
        _listen = -1;
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

  private:
    void Serve() {
        while (!_stop) {
            pollfd p{_listen, POLLIN, 0};
            // The 20 ms timeout bounds how long an idle server takes to notice the stop flag.
            if (::poll(&p, 1, 20) <= 0) continue;
            const int connection = ::accept4(_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) continue;
            Request request;
            // A client that hangs up before its request is complete gets no handler call and no
            // reply.
            if (Read(connection, request)) Write(connection, _handler(request));
            ::close(connection);
        }
    }

    static bool Read(int connection, Request& request) {
        std::string data;
        size_t headerEnd;
        char buffer[4096];
        // The head may arrive in several pieces, and the last piece may already hold part of the
        // body.
        while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
            const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) return false;
            data.append(buffer, static_cast<size_t>(n));
        }
        size_t lineEnd = data.find("\r\n");
        const std::string first = data.substr(0, lineEnd);
        const size_t space = first.find(' ');
        request.method = first.substr(0, space);
        // For "POST /a/b HTTP/1.1" the spaces are at 4 and 9, so the path starts at 5 and is 9 - 4
        // - 1 = 4 characters long.
        request.path = first.substr(space + 1, first.find(' ', space + 1) - space - 1);
        // lineEnd is the line break before the next header, and + 2 steps over it. The last
        // header's own break is at headerEnd, which ends the loop.
        while (lineEnd < headerEnd) {
            const size_t next = data.find("\r\n", lineEnd + 2);
            const std::string line = data.substr(lineEnd + 2, next - lineEnd - 2);
            const size_t colon = line.find(':');
            if (colon != std::string::npos) {
                std::string name = line.substr(0, colon);
                std::transform(name.begin(), name.end(), name.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                request.headers[name] = line.substr(line.find_first_not_of(' ', colon + 1));
            }
            lineEnd = next;
        }
        const std::string length = request.Header("content-length");
        const size_t wanted = length.empty() ? 0 : std::stoul(length);
        // The + 4 skips the blank line's two breaks. With a content length of 10 and 6 bytes
        // already here, the loop below waits for 4 more; without that header it does not wait.
        request.body = data.substr(headerEnd + 4);
        while (request.body.size() < wanted) {
            const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) return false;
            request.body.append(buffer, static_cast<size_t>(n));
        }
        return true;
    }

    static void Write(int connection, const Response& response) {
        std::string text = "HTTP/1.1 " + std::to_string(response.status) + " Status\r\n";
        text += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
        text += "Connection: close\r\n";
        for (const auto& [name, value] : response.headers) text += name + ": " + value + "\r\n";
        text += "\r\n" + response.body;
        // The client may be gone (killed): no SIGPIPE for that.
        ::send(connection, text.data(), text.size(), MSG_NOSIGNAL);
    }

    int _listen = -1;
    int _port = 0;
    Handler _handler;
    std::atomic<bool> _stop = false;
    std::thread _thread;
};
