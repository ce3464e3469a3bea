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
    // Takes the picture's size, keeping the holder's top-left corner. Only the size is read
    // here: the pixels are decoded on first use, so that pictures of pages not yet shown cost
    // the start-up nothing.
    void setPicture(const QString& resourcePath);
    const QImage& image() const;
    QSize pictureSize() const { return m_size; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_path;
    QSize m_size;
    mutable QImage m_image;
    mutable bool m_decoded = false;
};
