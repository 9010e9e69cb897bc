// RecordingBoxes.h - the message-box provider of every test: records every box and
// answers from a list, then with the box's default button, or, for tests of questions
// that would otherwise be asked again and again, with No to a Yes/No box and OK to
// any other.
#pragma once

#include "platform/MessageBox.h"

#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class RecordingBoxes {
public:
    enum class WhenOutOfAnswers { defaultButton, declineQuestions };

    explicit RecordingBoxes(WhenOutOfAnswers fallback = WhenOutOfAnswers::defaultButton)
        : m_fallback(fallback) {
        auto provider = std::make_unique<Provider>(*this);
        m_previous = platform::SetMessageBoxProvider(std::move(provider));
    }
    ~RecordingBoxes() { platform::SetMessageBoxProvider(std::move(m_previous)); }
    RecordingBoxes(const RecordingBoxes&) = delete;
    RecordingBoxes& operator=(const RecordingBoxes&) = delete;

    void Answer(int button) { m_answers.push_back(button); }
    void Answer(std::initializer_list<int> buttons) { m_answers.insert(m_answers.end(), buttons); }
    const std::vector<platform::MessageBoxRequest>& Shown() const { return m_shown; }
    void ForgetShown() { m_shown.clear(); }
    // The boxes not titled `title`: what the library showed, less a tool's own boxes.
    std::vector<platform::MessageBoxRequest> ShownExcept(const std::string& title) const {
        std::vector<platform::MessageBoxRequest> shown;
        for (const auto& box : m_shown) {
            if (box.title != title) {
                shown.push_back(box);
            }
        }
        return shown;
    }

private:
    class Provider final : public platform::MessageBoxProvider {
    public:
        explicit Provider(RecordingBoxes& owner) : m_owner(owner) {}
        int Answer(const platform::MessageBoxRequest& box) override {
            m_owner.m_shown.push_back(box);
            if (m_owner.m_answers.empty()) {
                return m_owner.Fallback(box);
            }
            const int answer = m_owner.m_answers.front();
            m_owner.m_answers.pop_front();
            return answer;
        }

    private:
        RecordingBoxes& m_owner;
    };

    int Fallback(const platform::MessageBoxRequest& box) const {
        if (m_fallback == WhenOutOfAnswers::declineQuestions)
            return (box.type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
        return platform::DefaultButton(box.type);
    }

    WhenOutOfAnswers m_fallback;
    std::unique_ptr<platform::MessageBoxProvider> m_previous;
    std::deque<int> m_answers;
    std::vector<platform::MessageBoxRequest> m_shown;
};
