#pragma once
// Message boxes: information and error boxes with one OK button, and the confirmation box with
// Yes and No. Texts are code page 1250; a line break may be written CR LF as in the old texts.
// The program shows them through QtMessageService; tests script the answers with
// ScriptedMessageService and read back what was shown.
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

class QWidget;

enum class MessageKind : uint8_t { Information, Warning, Error };

// Named apart from the engine's MessageService (engine/route_services.h), which the program
// forwards to this one: two classes of one name would break the one-definition rule.
class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  // Waits until the user presses OK.
  virtual void ShowMessage(MessageKind kind, const std::string& text) = 0;
  // True for Yes.
  virtual bool Confirm(const std::string& text) = 0;
};

class QtMessageService : public MessageBoxService {
 public:
  // parent may be null; title is the boxes' caption (the application title), code page 1250.
  QtMessageService(QWidget* parent, std::string title) : parent_(parent), title_(std::move(title)) {}
  void ShowMessage(MessageKind kind, const std::string& text) override;
  bool Confirm(const std::string& text) override;

 private:
  QWidget* parent_;
  std::string title_;
};

class ScriptedMessageService : public MessageBoxService {
 public:
  struct Shown {
    MessageKind Kind;  // a confirmation is recorded as Information
    bool Confirmation;
    std::string Text;
  };

  void ShowMessage(MessageKind kind, const std::string& text) override { Messages.push_back({kind, false, text}); }
  // Answers from Answers in order; when they are used up, No (and UnansweredConfirmations counts it).
  bool Confirm(const std::string& text) override {
    Messages.push_back({MessageKind::Information, true, text});
    if (Answers.empty()) {
      ++UnansweredConfirmations;
      return false;
    }
    const bool answer = Answers.front();
    Answers.pop_front();
    return answer;
  }

  std::vector<Shown> Messages;
  std::deque<bool> Answers;
  int UnansweredConfirmations = 0;
};
