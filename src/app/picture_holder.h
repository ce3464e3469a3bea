// Shows one embedded picture at its own size. Transparent pixels of the picture let whatever
// lies behind the holder show through; hidden holders only carry a picture for others to copy.
#pragma once

#include <QImage>
#include <QWidget>

class PictureHolder : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)

public:
    explicit PictureHolder(QWidget* parent = nullptr);

    QString picture() const { return m_path; }
    // Loads the picture and takes its size, keeping the holder's top-left corner.
    void setPicture(const QString& resourcePath);
    const QImage& image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_path;
    QImage m_image;
};
